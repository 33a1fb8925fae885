// One sheet of a workbook, edited as a user of a spreadsheet program would edit it. A new cell takes the look that the
// template gives its row or column. Every failure throws Error.
#pragma once

#include "platform/system/String.h"
#include "platform/workbook/CellFormat.h"
#include "platform/workbook/CellRange.h"

#include <memory>
#include <optional>
#include <variant>

namespace xlsx {
class Book;
class Sheet;
} // namespace xlsx

struct CellCurrency {
    double amount;
};
struct CellDate {
    int year, month, day;
};
// A number reads as an amount or a date when its cell is formatted as one. A formula reads as nothing, because only
// the program that opens the file calculates it.
using CellValue = std::variant<std::monostate, double, CString, CellCurrency, CellDate>;

// A handle: copies are the same sheet, and each keeps the workbook alive.
class Worksheet {
public:
    // Characters that a sheet name cannot hold become "_", a long name is cut, and one that another sheet has gets a
    // number. Formulas and names that refer to the sheet follow.
    void setName(const CString& name);
    // Makes this the sheet that is seen first.
    void activate();
    void showPageBreakPreview();
    void setPrintArea(const CellRange& range);

    // Writing to a cell that a merged area hides takes that area apart, so that no value is ever written unseen.
    void setNumber(CellAddress cell, double number);
    // The text as it is, whatever it looks like. An empty one empties the cell.
    void setText(CellAddress cell, const CString& text);
    // As if typed: a text that reads as a number or as a formula ("=A1*2") becomes one, unless the cell is formatted
    // as text.
    void enter(CellAddress cell, const CString& text);
    // The formula begins with "=".
    void setFormula(CellAddress cell, const CString& formula);
    void setFormulaR1C1(CellAddress cell, const CString& formula);
    void clearContents(const CellRange& range);

    CellValue value(CellAddress cell) const;
    CString numberFormat(CellAddress cell) const;
    void format(const CellRange& range, const CellFormat& change);

    // The first value in the range, row by row, moves to its first cell and the others go. Earlier merged areas that
    // reach into the range are taken apart.
    void merge(const CellRange& range);
    std::optional<CellRange> mergeArea(CellAddress cell) const;

    // In points.
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);
    // In characters.
    double columnWidth(SheetColumn column) const;
    void setColumnWidth(SheetColumn column, double width);

    // The rows below move up, and formulas, names, merged areas, page breaks and pictures follow.
    void deleteRows(int first, int last);
    // Values, formulas, looks and merged areas, to the same place on another sheet of the same workbook.
    void copyTo(const CellRange& range, Worksheet target) const;
    // Gives an empty sheet of the same workbook this one's columns, view and page set-up.
    void copyLayoutTo(Worksheet target) const;

private:
    friend class Workbook;
    Worksheet(std::shared_ptr<xlsx::Book> book, xlsx::Sheet& sheet) : m_book(std::move(book)), m_sheet(&sheet) {}

    std::shared_ptr<xlsx::Book> m_book;
    xlsx::Sheet* m_sheet;
};
