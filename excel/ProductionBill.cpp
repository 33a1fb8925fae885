/*
 * Puts a whole production bill together in a new workbook. The blocks are written on one sheet,
 * then the amount table, and last the unused table rows of the template are deleted; the workbook
 * is shown only when all of this has worked. WrittenArea carries the rows and columns that the
 * blocks take to the two later steps, which use it to keep clear of the bill. The exporters at the
 * end write blocks alone and need the sheet to be set up already.
 */
#include "excel/ProductionBill.h"

#include "base/IniFile.h"
#include "base/StringUtil.h"
#include "excel/AmountTable.h"
#include "excel/BillRows.h"
#include "excel/BlockFrame.h"
#include "excel/BlockWriter.h"
#include "excel/SheetCells.h"
#include "excel/WorkbookOutput.h"
#include "model/ExportSet.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"

namespace {

constexpr int kMostCodesInMessageBox = 100;

// The part of the sheet that the blocks take.
struct WrittenArea {
    bool Meets(int top, int bottom) const { return top <= lastRow && bottom >= firstRow; }

    // These start values describe an empty area: until a block is written, Meets is false for a
    // table in any row from 1 on.
    int firstRow = kLastSheetRow;
    int lastRow = 0;
    int columnCount = 0;
    int printedColumnCount = 0;
};

void ReportMisplaced(const std::vector<const CProductProperty*>& rows, const wchar_t* fault)
{
    if (rows.empty())
        return;
    int pieces = 0;
    CStringArray codes;
    for (const CProductProperty* row : rows) {
        pieces += row->Number;
        const CString code = CProductProperty(*row).GetDestCodeIndex();
        codes.Add(code.IsEmpty() ? row->PartNO : code);
    }
    const CString heading = Format(L"有%d件产品%s。请检查产品类型和product.ini中的ShapeType。\n编号: ", pieces, fault);
    if (codes.GetSize() > kMostCodesInMessageBox) {
        acutPrintf(L"\n" + heading + Join(codes, L", "));
        codes.resize(kMostCodesInMessageBox);
        codes.Add(L"... (全部编号见命令行)");
    }
    AfxMessageBox(heading + Join(codes, L", "));
}

WrittenArea WriteBlocks(CProductPropertyPtrList& products, int& billRow, bool withTotal)
{
    FindPagesForBill(products);
    BillRows rows(products);
    WrittenArea written;
    int pageCounter = 0;
    // At 0 the first block is not moved. After a block with StartRow 5, one with StartRow 2 moves
    // billRow down by 3.
    int earlierStartRow = 0;
    for (const CExcelSheetSet& block : g_ExcelSheetSetList) {
        const std::vector<const CProductProperty*> records = rows.Take(block);
        if (records.empty())
            continue;
        // A block with a smaller StartRow would begin inside the one before it.
        billRow += std::max(std::exchange(earlierStartRow, block.StartRow) - block.StartRow, 0);
        // With billRow 0 and StartRow 2 this is row 1, so the header above the first product
        // belongs to the area.
        written.firstRow = std::min(written.firstRow, billRow + block.StartRow - 1);
        ExportHeadTitleRow(block, billRow);
        written.lastRow = BlockWriter(block, billRow, pageCounter).Write(records, withTotal);
        written.columnCount = std::max(written.columnCount, block.GetTitleColCount());
        written.printedColumnCount = std::max(written.printedColumnCount, block.WkProcStartCol);
        // Later blocks are skipped once each product has a place, even if they list a shape type
        // that was already written.
        if (rows.Unplaced().empty())
            break;
    }
    // A narrow last block must not cut columns off the earlier ones.
    if (written.lastRow > 0)
        CurrentBillSheet().setPrintArea({{1, 0}, {written.lastRow, written.printedColumnCount - 1}});
    ReportMisplaced(rows.Unplaced(), L"不属于任何区块, 没有写入生产单");
    ReportMisplaced(rows.Repeated(), L"属于多个区块, 在生产单中重复出现");
    return written;
}

// Gives the first row of the template's room for the table that is still free.
int WriteAmountTable(const CProductPropertyPtrList& products, const CExcelSheetSet& block, WrittenArea& written)
{
    const int startRow = block.AmountMatStartRow;
    if (block.IsAmountMat != 1 || !AmountTable::IsLaidOut(block))
        return startRow;
    const AmountTable table(products, block);
    // The table keeps its place in the template if it begins to the right of the blocks or shares
    // no row with them. With blocks in rows 1 to 20, a table of 4 rows from row 15 goes to row 22
    // instead; startRow is then returned, as the room in the template was not used.
    if (block.AmountMatStratCol >= written.columnCount || !written.Meets(startRow, startRow + table.RowCount() - 1)) {
        table.Write(startRow);
        return startRow + table.RowCount();
    }
    written.lastRow = table.WriteWithFrame(written.lastRow + 2);
    // The print area from WriteBlocks ends with the last block, so it is set again to take in the
    // table, which may also be wider.
    const int columns =
        std::max(written.printedColumnCount, block.AmountMatStratCol + ColumnCount(block.AmountMatTitles));
    CurrentBillSheet().setPrintArea({{1, 0}, {written.lastRow, columns - 1}});
    return startRow;
}

// In whole pages, and never a row of the bill.
void DeleteUnusedAmountRows(const CExcelSheetSet& block, int firstFree, const WrittenArea& written)
{
    if (block.AmountMatStartRow < 1 || block.AmountPageRowCount == 0)
        return;
    int lastFree = block.AmountMatEndRow - 2;
    if (firstFree < written.firstRow)
        lastFree = std::min(lastFree, written.firstRow - 1);
    else
        firstFree = std::max(firstFree, written.lastRow + 1);
    // Free rows 20 to 58 with pages of 10 make 39 rows, so 30 are deleted and 9 stay. When no row
    // is free the count is 0 or less, and nothing is deleted.
    const int count = (lastFree - firstFree + 1) / block.AmountPageRowCount * block.AmountPageRowCount;
    if (count > 0)
        DeleteSheetRows(CurrentBillSheet(), firstFree, firstFree + count - 1);
}

} // namespace

void FindPagesForBill(CProductPropertyPtrList& products)
{
    if (g_ExportSet.SubtotalBy.Contains(L"页码"))
        products.GetPageNo(0);
}

void WriteWholeBill(const std::function<void()>& write)
{
    try {
        write();
    } catch (const Error& error) {
        throw Error(L"生产单不完整, 没有输出: " + error.message());
    }
}

void WriteProductionBill(CProductPropertyPtrList& products, const CIniFile& ini)
{
    // Comes before the workbook is made, so a bad setting throws before there is one.
    LoadExcelSheetSets(g_ExcelSheetSetList, ini);
    const Workbook workbook = NewWorkbook(g_ExportSet.ExcelTemplateFile);
    const CExcelSheetSet firstBlock = g_ExcelSheetSetList.isEmpty() ? CExcelSheetSet() : g_ExcelSheetSetList.front();
    // Must be set before the blocks are written, since the writers take their sheet from
    // CurrentBillSheet().
    Worksheet& sheet = g_CurExcelSheet.emplace(workbook.sheet(0));
    sheet.activate();
    sheet.setName(firstBlock.Name.IsEmpty() ? kBillTitle : firstBlock.Name);
    sheet.showPageBreakPreview();

    const ProgressMeter meter(L"正在写入到EXCEL文件...", 30);
    WriteWholeBill([&] {
        int billRow = 0;
        WrittenArea written = WriteBlocks(products, billRow, true);
        const int firstFree = WriteAmountTable(products, firstBlock, written);
        DeleteUnusedAmountRows(firstBlock, firstFree, written);
    });
    ShowWorkbook(workbook, kBillTitle);
}

void CProductPropertyPtrList::ExportExcelSheetReport()
{
    const CIniFile ini(GetProductIniPath());
    // WriteProductionBill takes the template name and SubtotalBy from g_ExportSet, so these
    // settings must be read first.
    g_ExportSet.Read(ini);
    WriteProductionBill(*this, ini);
}

void CProductPropertyPtrList::ExportByHeadTitle(int, int& billRow, int withTotal, int)
{
    // Uses the blocks that were loaded last; nothing is loaded here, and the written area is not
    // passed on.
    WriteBlocks(*this, billRow, withTotal);
}

void CProductPropertyPtrList::ExportExcelByExcelSheetSet(const CExcelSheetSet& block, int, int& billRow,
                                                         int& pageCounter, int withTotal, int) const
{
    std::vector<const CProductProperty*> records;
    for (const auto& record : m_records)
        records.push_back(record.get());
    // All records go into this one block, whatever their shape types, and none is reported as
    // misplaced.
    if (!records.empty())
        BlockWriter(block, billRow, pageCounter).Write(records, withTotal);
}
