// The CLASSES section.
#pragma once

#include "platform/dxf/RecordWriter.h"

namespace dxf {

// The CLASS records that the drawing came with, and those that its new objects need.
void WriteClasses(const DatabaseState& state, RecordWriter& out);

} // namespace dxf
