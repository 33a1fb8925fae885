// Comma-separated files as spreadsheet programs write them: a cell in double quotes may hold commas, line breaks and
// doubled quotes.
#pragma once

#include "platform/system/Array.h"
#include "platform/system/String.h"

#include <vector>

namespace Dravik {

struct CsvRow {
    int line = 0; // on which the row begins, from 1
    CStringArray cells;
};

// Cells are trimmed, and rows with nothing in them are left out. A quote that is never closed throws Error with the
// file's name and the line.
std::vector<CsvRow> ParseCsv(const CString& text, const CString& fileName);

} // namespace Dravik
