/*
 * Writes the rows that frame a block's products, placing captions, labels and sums by the block's
 * title columns. Subtotal and total rows share one order: BeginSumRow clears and merges the row,
 * then come the label and the sums, which clearing any later would wipe out. Nothing is kept
 * between calls, so the caller must pass the right rows.
 */
#include "excel/BlockFrame.h"

#include "excel/ProductRow.h"
#include "excel/SheetCells.h"

namespace {

// The label of a sum takes the three columns left of the count.
constexpr int kLabelWidth = 3;
constexpr int kLightYellow = 36;

void BeginSumRow(const CExcelSheetSet& block, int row)
{
    CurrentBillSheet().clearContents({{row, 0}, {row, block.GetTitleColCount() - 1}});
    MergeSubtotalTitleCells(block, row);
}

void WriteSums(const CExcelSheetSet& block, int row, const CString& formula)
{
    Worksheet& sheet = CurrentBillSheet();
    for (const TitleColumn& column : {block.NumberColumn, block.AreaColumn})
        if (column.IsPresent())
            SetCellFormulaR1C1(sheet, row, column.Index, formula);
    if (block.IsColumnShapes && block.AreaColumn.IsPresent())
        SetCellNumberFormatLocal(sheet, row, block.AreaColumn.Index, kWholeNumberFormat);
}

} // namespace

void ExportHeadTitleRow(const CExcelSheetSet& block, int billRow)
{
    // With StartRow 3 and bill row 0 the captions go to row 2. With StartRow 1 that would be row
    // 0, which the sheet does not have, so they are left out.
    if (const int row = billRow + block.StartRow - 1; row >= 1)
        WriteCaptions(block.Titles, row, 0);
}

void WriteCaptions(const TitleList& titles, int row, int firstColumn)
{
    Worksheet& sheet = CurrentBillSheet();
    ForEachTitle(titles, firstColumn, [&](const CExcelTitleSet& title, int column) {
        if (title.Span > 1)
            MergeCellRange(sheet, row, row, column, column + title.Span - 1, {.clear = true});
        SetCellValue(sheet, row, column, title.Caption);
    });
}

int MergeSubtotalTitleCells(const CExcelSheetSet& block, int row)
{
    ForEachTitle(block.Titles, 0, [&](const CExcelTitleSet& title, int column) {
        using enum TitleKey;
        const TitleKey key = title.Meaning;
        const bool isName =
            key == UsePosition || key == ProductCode || key == ProcessState || key == MatCategory || key == Surface;
        // With the count in column 9 the label takes columns 6 to 8, so a wide title merges only
        // if it ends at column 5 or before. The name titles merge wherever they stand.
        const int last = column + title.Span - 1;
        if (last > column && (isName || last < block.NumberColumn.Index - kLabelWidth))
            MergeCellRange(CurrentBillSheet(), row, row, column, last, {.clear = true});
    });
    return 1;
}

void WriteSubtotalRow(const CExcelSheetSet& block, int row, int firstRow)
{
    const int count = block.NumberColumn.Index;
    BeginSumRow(block, row);
    // The text stands in the middle one of the three label columns. With the count in column 2,
    // the fill below still begins at column 0.
    if (count >= 2)
        SetCellValue(CurrentBillSheet(), row, count - 2, LiteralText{L"小计："});
    if (count >= 1)
        SetRangeFillColor(CurrentBillSheet(), row, std::max(count - kLabelWidth, 0), row, count - 1, kLightYellow);
    // For a subtotal in row 10 and firstRow 5 this is SUM(R[-5]C:R[-1]C), rows 5 to 9. Being
    // relative, one text serves both columns.
    WriteSums(block, row, Format(L"=SUM(R[%d]C:R[-1]C)", firstRow - row));
}

void WriteTotalRow(const CExcelSheetSet& block, int row, int firstRow)
{
    BeginSumRow(block, row);
    if (const int label = block.NumberColumn.Index - kLabelWidth; label >= 0) {
        MergeCellRange(CurrentBillSheet(), row, row, label, label + kLabelWidth - 1);
        SetCellValue(CurrentBillSheet(), row, label, LiteralText{L"合计："});
    }
    // Every product is in the range twice: in its own row and in a subtotal.
    WriteSums(block, row, Format(L"=SUM(R[%d]C:R[-1]C)/2", firstRow - row));
}

void WriteSeparatorRow(const CExcelSheetSet& block, int row)
{
    if (row >= 1)
        MergeCellRange(CurrentBillSheet(), row, row, 0, block.GetTitleColCount() - 1, {.clear = true});
}
