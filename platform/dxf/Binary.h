// The binary form of DXF.
#pragma once

#include <string>
#include <string_view>

namespace dxf {

bool IsBinary(std::string_view bytes);
// The same tags as text, up to the EOF tag. Throws Fault, with the byte offset, when the file is cut short.
std::string BinaryToText(std::string_view bytes);

} // namespace dxf
