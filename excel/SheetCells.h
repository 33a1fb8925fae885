// The cell operations of every bill and report. Rows count from 1; a column is its letters or its index from 0. A place
// that is not on the sheet throws Error. Mind that the two merging and font helpers take both rows first.
#pragma once

#include "platform/workbook/Worksheet.h"

#include <optional>
#include <variant>

// The sheet of the bill that is being written, and afterwards of the last one.
extern std::optional<Worksheet> g_CurExcelSheet;
// Throws Error before the first bill.
Worksheet& CurrentBillSheet();

// A text that stays a text, even "001" or "=1+1". Whatever comes from a drawing or a file name is written as one.
struct LiteralText {
    CString text;
};
// A plain text is entered as if typed, so it may become a number or a formula.
using CellEntry = std::variant<double, int, CString, LiteralText>;

CString& MakeCellAddress(CString& address, int row, SheetColumn column);

void SetCellValue(Worksheet& sheet, int row, SheetColumn column, const CellEntry& value, bool bold = false);
void SetRangeValue(Worksheet& sheet, const CString& address, const CellEntry& value);
void SetCellFormula(Worksheet& sheet, int row, SheetColumn column, const CString& formula);
void SetCellFormulaR1C1(Worksheet& sheet, int row, SheetColumn column, const CString& formula);
void SetCellNumberFormatLocal(Worksheet& sheet, int row, SheetColumn column, const CString& format);

// Any other kind changes nothing.
constexpr int kAlignGeneral = 1;
constexpr int kAlignCentre = 2;
void SetCellHorizontalAlign(Worksheet& sheet, int row, SheetColumn column, int kind);

struct MergeOptions {
    bool clear = false; // otherwise the first value is kept
    bool wrap = false;
    bool alignTop = false;
};
void MergeCellRange(Worksheet& sheet, int row1, int row2, SheetColumn column1, SheetColumn column2,
                    MergeOptions options = {});

void SetRangeThinBorders(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2);
// Removes the borders, and the contents of all rows but the first.
void ClearRangeBlock(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2);
void SetRangeFillColor(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2, int colorIndex);
CellRange SetRangeFontColor(Worksheet& sheet, int row1, int row2, SheetColumn column1, SheetColumn column2,
                            int colorIndex);
void SetRangeWrapText(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2);

void ScaleRowHeights(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2, int factor);
double ReadRowHeight(const Worksheet& sheet, int row);
void WriteRowHeight(Worksheet& sheet, int row, double height);
void DeleteSheetRows(Worksheet& sheet, int firstRow, int lastRow);
void CopyRowHeights(const Worksheet& source, Worksheet& target, int firstRow, int lastRow);
void CopyColumnWidths(const Worksheet& source, Worksheet& target, int firstIndex, int lastIndex);

// What a cell shows; within a merged area, what the area shows. Here columns too count from 1, and in a range both
// count from its first cell.
CString GetSheetCellText(const Worksheet& sheet, int row, int column);
CString GetRangeCellText(const Worksheet& sheet, const CellRange& range, int row, int column);
CString VariantToText(const CellValue& value, const CString& numberFormat);
