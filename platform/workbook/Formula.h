// Formulas are kept as text, without their "=". They are never calculated here: only their references are read, so that
// they can follow the cells that they name.
#pragma once

#include "platform/workbook/CellRange.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace xlsx {

// Rows that are deleted, and where that leaves the others.
struct RowGap {
    int count() const { return last - first + 1; }
    // A deleted row gives the row that takes its place.
    int moved(int row) const { return row > last ? row - count() : std::min(row, first); }
    // The first and last row of what is left of a run of rows.
    std::optional<std::pair<int, int>> remainder(int top, int bottom) const;

    int first;
    int last;
};

// Brackets and quotes are closed, and no operator is left hanging.
bool IsWellFormed(std::string_view formula);
// Throws Error for a reference that is not on the sheet.
std::string FromR1C1(std::string_view formula, CellAddress home);
// As copied that many rows down and columns to the right.
std::string Translated(std::string_view formula, int rows, int columns);
// References without a sheet name count only when the formula is on that sheet. One whose rows all go becomes #REF!.
std::string WithoutRows(std::string_view formula, RowGap gap, const CString& sheet, bool isOnSheet);
std::string WithSheetRenamed(std::string_view formula, const CString& from, const CString& to);
// As it stands before a reference: 'name'!
std::string SheetPrefix(const CString& name);

} // namespace xlsx
