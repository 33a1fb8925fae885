// The rows of a block that hold no product: header, subtotals and total. All write on the current bill sheet, and leave
// out a cell whose column the layout lacks.
#pragma once

#include "excel/ExcelSheetSet.h"

// The captions, in the row above that of the bill row.
void ExportHeadTitleRow(const CExcelSheetSet& block, int billRow);
void WriteCaptions(const TitleList& titles, int row, int firstColumn);

// Merges the wide titles that lie clear of the label and the sums. Gives 1.
int MergeSubtotalTitleCells(const CExcelSheetSet& block, int row);
// Each sums from firstRow to the row above its own.
void WriteSubtotalRow(const CExcelSheetSet& block, int row, int firstRow);
void WriteTotalRow(const CExcelSheetSet& block, int row, int firstRow);
// One empty cell across the block.
void WriteSeparatorRow(const CExcelSheetSet& block, int row);
