// Completes a drawing before it is written.
#pragma once

#include "platform/database/DatabaseState.h"

#include <filesystem>

namespace dxf {

// Lets changed objects prepare themselves, adds what strict readers insist on, and gives out the last handles. None of
// it counts as a change of the drawing. Gives the version to write: the drawing's own, or the first later one that can
// hold its contents. `target` is empty when the drawing goes to no file.
DxfVersion PrepareForSave(AcDbDatabase& database, const std::filesystem::path& target);

// The drawing's own code page. The Chinese one stands in for one that means nothing to the file and cannot hold what
// was added (some readers stumble over names written as escapes), and for one that we do not know where the file is
// plain ASCII. A file with more than that keeps what it named, or goes without one as it came.
CString CodePageFor(const AcDbDatabase& database, DxfVersion version);

} // namespace dxf
