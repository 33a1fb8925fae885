// The HEADER section.
#pragma once

#include "platform/database/DatabaseState.h"
#include "platform/dxf/Outline.h"

namespace dxf {

void ReadHeader(const Section& section, DrawingHeader& header);
// R13 and R14 count as R2000, and what is older as R12. Throws Fault for a version that we do not know.
DxfVersion VersionOf(const DrawingHeader& header, bool hasSubclasses);

// The drawing's own, or the default when it has none that we know.
CString CodePageOf(const DrawingHeader& header);
// The variables, without the section's frame.
void WriteHeader(const DatabaseState& state, DxfOutFiler& out);

} // namespace dxf
