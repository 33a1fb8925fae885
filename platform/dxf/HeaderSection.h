// The HEADER section.
#pragma once

#include "platform/database/DatabaseState.h"
#include "platform/dxf/Outline.h"

namespace dxf {

void ReadHeader(const Section& section, DrawingHeader& header);
// R13 and R14 count as R2000, and what is older as R12. Throws Fault for a version that we do not know.
DxfVersion VersionOf(const DrawingHeader& header, bool hasSubclasses);

// The variables, without the section's frame; without $DWGCODEPAGE where `codePage` is empty.
void WriteHeader(const DatabaseState& state, const CString& codePage, DxfOutFiler& out);

} // namespace dxf
