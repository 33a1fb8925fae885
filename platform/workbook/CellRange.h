// Places on a worksheet. Rows count from 1, as they are shown; columns count from 0, which is column A.
#pragma once

#include "platform/system/String.h"

#include <optional>
#include <string>
#include <string_view>

constexpr int kLastSheetRow = 1'048'576;
constexpr int kLastSheetColumn = 16'383;
constexpr double kTallestRow = 409; // points

// A column, given by its index or by its letters. Letters that name no column give an index below 0.
struct SheetColumn {
    SheetColumn(int columnIndex) : index(columnIndex) {}
    SheetColumn(const CString& letters);
    SheetColumn(const wchar_t* letters) : SheetColumn(CString(letters)) {}

    int index;
};

struct CellAddress {
    // Throws Error for a place that is not on a sheet.
    CellAddress(int rowNumber, SheetColumn sheetColumn);
    // From a text such as "B12"; throws Error for any other.
    static CellAddress Parse(std::string_view text);

    std::string text() const;
    bool operator==(const CellAddress&) const = default;

    int row;
    int column;
};

struct CellRange {
    CellRange(CellAddress cell) : first(cell), last(cell) {}
    // Any two opposite corners.
    CellRange(CellAddress corner, CellAddress opposite);
    // From a text such as "B12:D14" or "B12"; throws Error for any other.
    static CellRange Parse(std::string_view text);

    std::string text() const;
    bool operator==(const CellRange&) const = default;

    CellAddress first; // upper left
    CellAddress last;  // lower right
};

// 0 gives "A", 26 gives "AA".
std::string ColumnLetters(int column);
// In either case; nothing for letters that name no column.
std::optional<int> ColumnOfLetters(std::string_view letters);
