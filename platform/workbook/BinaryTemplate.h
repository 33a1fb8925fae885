// Templates in the old binary format, which we leave to LibreOffice to read.
#pragma once

#include <string>
#include <string_view>

namespace xlsx {

bool IsBinaryWorkbook(std::string_view bytes);
// The same workbook as .xlsx. Throws Error when LibreOffice is not installed or cannot read it.
std::string ConvertBinaryWorkbook(std::string_view bytes);

} // namespace xlsx
