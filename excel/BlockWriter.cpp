/*
 * Turns records into sheet rows in one pass and merges equal neighbours on the way. For each
 * record, Add closes the runs that end, writes a subtotal or page title if one is due, opens new
 * runs, and then writes the row and moves the bill row on. A run is merged and written when it
 * closes, and its last row is taken as the one above SheetRow(), so runs must be closed before any
 * other row is added. The bill row and page counter are the caller's variables, so the paging
 * carries on from block to block.
 */
#include "excel/BlockWriter.h"

#include "excel/BillRows.h"
#include "excel/BlockFrame.h"
#include "excel/ProductRow.h"
#include "excel/SheetCells.h"
#include "model/ExportSet.h"
#include "model/ShapeTypes.h"

#include <cmath>

namespace {

// A page needs a separator, a header and a product.
constexpr int kFewestPageRows = 3;
constexpr int kWidestUsePosition = 99;

// The rows from one page title to the next; nothing without page titles.
std::optional<int> PagePeriod()
{
    // The limit also keeps the period at 2 or more, so that it can serve as a divisor. A setting
    // of 30 gives 29.
    if (!g_ExportSet.AddTitileEveryPage || g_ExportSet.EveryPageRowCount < kFewestPageRows)
        return std::nullopt;
    return g_ExportSet.EveryPageRowCount - 1;
}

// A Chinese character is two wide.
int DisplayWidth(const CString& text)
{
    return text.GetLength() + static_cast<int>(std::ranges::count_if(text, [](wchar_t each) { return each > 0x7F; }));
}

// The note with "粘接" once, at its end.
CString AsBondedNote(const CString& note)
{
    const CString rest = note.Replaced(CString(kBondedNote) + L';', L"").Replaced(kBondedNote, L"");
    // "粘接;打磨" leaves "打磨" and gives "打磨;粘接". "打磨;粘接" leaves "打磨;", whose doubled semicolon the
    // last replacement makes single again.
    return (rest + (rest.IsEmpty() ? L"" : L";") + kBondedNote).Replaced(L";;", L";");
}

} // namespace

int IsSubtotalBreak(const CProductProperty* record, const CString& box, const CString& material, const CString& kind,
                    double width, double thickness, int shapeType, int page)
{
    if (!record)
        return 0;
    const auto by = [](const wchar_t* key) { return g_ExportSet.SubtotalBy.Contains(key); };
    // Compares whole parts: widths of 120.2 and 120.9 are one section, 120.9 and 121.0 are two. A
    // change of shape type is not a change of section.
    const bool isOtherSection =
        IsMouldingShape(shapeType) && record->ShapeType == shapeType &&
        (std::trunc(record->SizeY) != std::trunc(width) || std::trunc(record->Thickness) != std::trunc(thickness));
    return (!box.EqualsNoCase(record->PackageNO) && by(L"箱号")) ||
           (!material.EqualsNoCase(record->ProductDefine.MaterialNM) && by(L"材料")) ||
           (!kind.EqualsNoCase(record->ProductDefine.ItemNM) && by(L"产品")) ||
           (page != record->PageNo && by(L"页码")) || (isOtherSection && by(L"规格"));
}

BlockWriter::BlockWriter(const CExcelSheetSet& block, int& billRow, int& pageCounter)
    : m_block(block), m_billRow(billRow),
      m_pageCounter(pageCounter), m_usePosition{{}, block.UsePositionColumn, g_ExportSet.MergeUsePositionCol != 0},
      m_kind{{}, block.ProcessStateColumn, g_ExportSet.MergeProcessStateCol != 0},
      m_material{{}, block.MatCategoryColumn, g_ExportSet.MergeMatCategoryCol != 0},
      m_surface{{}, block.SurfaceColumn, g_ExportSet.MergeSurfaceCol != 0}
{
}

int BlockWriter::Write(std::span<const CProductProperty* const> records, bool withTotal)
{
    Worksheet& sheet = CurrentBillSheet();
    sheet.setName(m_block.Name.IsEmpty() ? kBillTitle : m_block.Name);
    m_billRow = std::max(m_billRow, 0);
    const int firstRow = m_firstUnsummedRow = SheetRow();
    // The row just above the first product is that of the captions, so the separator goes one row
    // higher.
    if (m_billRow > 1 && g_ExportSet.ExportByHeadTitle)
        WriteSeparatorRow(m_block, firstRow - 2);

    for (const CProductProperty* record : records)
        Add(*record);
    // Runs end above the current row, so they are closed before the subtotal moves it on.
    for (const NameRun* run : {&m_usePosition, &m_kind, &m_material, &m_surface})
        Close(*run);
    CloseCodeRun();
    CloseBoxRun();
    // Written even where the settings ask for no subtotals: the total halves its sum, which is
    // right only if every product row lies under exactly one subtotal.
    AddSubtotal();

    const int lastRow = SheetRow();
    if (withTotal)
        WriteTotalRow(m_block, lastRow, firstRow);
    SetRangeThinBorders(sheet, m_block.StartRow, 0, lastRow, m_block.GetTitleColCount() - 1);
    sheet.setPrintArea({{1, 0}, {lastRow, m_block.WkProcStartCol - 1}});
    // With the total at bill row 20 the next block begins at 23, leaving 21 for its separator and
    // 22 for its captions. Without a total, row 20 is still free, so one step less is enough.
    m_billRow += withTotal ? 3 : g_ExportSet.ExportByHeadTitle ? 2 : 1;
    return lastRow;
}

bool BlockWriter::IsAtPageEnd() const
{
    // With a period of 29 and no extra lines, a page ends when the bill row reaches 27, then 56.
    const std::optional<int> period = PagePeriod();
    return period && (m_billRow + m_pageCounter + 2) % *period == 0;
}

void BlockWriter::Add(const CProductProperty& record)
{
    CProductProperty shown = record;
    shown.Number = BillCount(1LL * record.Number * record.Multiplier, record);
    shown.Remark = record.Note;
    const CString code = shown.GetDestCodeIndex();

    // Asked before BreakChangedRuns, which can raise the page counter by wrapping a row.
    bool isPageEnd = IsAtPageEnd();
    const bool isSubtotal =
        m_previous && IsSubtotalBreak(&record, m_box.value, m_material.value, m_kind.value, m_previous->SizeY,
                                      m_previous->Thickness, m_previous->ShapeType, m_previous->PageNo);
    if (m_previous)
        BreakChangedRuns(record, code, isPageEnd, isSubtotal);
    if (isSubtotal) {
        AddSubtotal();
        // The subtotal has taken a row, so the page may end now though it did not before.
        isPageEnd = isPageEnd || IsAtPageEnd();
    }
    if (isPageEnd)
        AddPageTitle();
    // BreakChangedRuns set the first rows before the subtotal and page title were written. The
    // runs must begin below those.
    if (!m_previous || isSubtotal || isPageEnd)
        StartRuns(record, code);

    ExportProductRow(shown, m_block, SheetRow(), 0);
    ++m_billRow;
    // Points at the caller's record, since the copy ends with this call. The next Add and the
    // closing of the last code run read it.
    m_previous = &record;
}

// No run crosses a subtotal or a page title, and the rows of one code stay within one use position and one box.
void BlockWriter::BreakChangedRuns(const CProductProperty& record, const CString& code, bool isPageEnd, bool isSubtotal)
{
    const bool always = isPageEnd || isSubtotal;
    bool endsCode = always || code != m_code.value;

    // Must come before the use position run is replaced, because it measures the old value and its
    // first row.
    if (!isPageEnd && (always || !m_usePosition.value.EqualsNoCase(record.UsePosition)))
        WrapLongUsePosition();
    endsCode |= BreakIfChanged(m_usePosition, record.UsePosition, always);

    // A bonded piece shows its own names, so with SplitPasteBlk a piece of another kind, material or surface begins
    // a code of its own.
    const auto breakName = [&](NameRun& run, const CString& shown) {
        // BreakIfChanged stands first because it also closes the run. Behind a SplitPasteBlk that
        // is off, && would skip it.
        endsCode |= BreakIfChanged(run, shown, always) && g_ExportSet.SplitPasteBlk;
    };
    breakName(m_kind, record.ProductDefine.ItemNM);
    breakName(m_material, record.ProductDefine.MaterialNM);
    breakName(m_surface, record.ProductDefine.SurfaceNM);

    if (always || !m_box.value.EqualsNoCase(record.PackageNO)) {
        CloseBoxRun();
        m_box = {record.PackageNO, SheetRow()};
        endsCode = true;
    }
    if (endsCode) {
        CloseCodeRun();
        m_code = {code, SheetRow()};
    }
}

bool BlockWriter::BreakIfChanged(NameRun& run, const CString& value, bool always)
{
    if (!always && run.value.EqualsNoCase(value))
        return false;
    Close(run);
    run.value = value;
    run.firstRow = SheetRow();
    return true;
}

void BlockWriter::StartRuns(const CProductProperty& record, const CString& code)
{
    // Assigning through Run replaces the value and first row alone; a NameRun keeps its column and
    // merge setting.
    const auto start = [&](Run& run, const CString& value) { run = {value, SheetRow()}; };
    start(m_usePosition, record.UsePosition);
    start(m_kind, record.ProductDefine.ItemNM);
    start(m_material, record.ProductDefine.MaterialNM);
    start(m_surface, record.ProductDefine.SurfaceNM);
    start(m_code, code);
    start(m_box, record.PackageNO);
}

void BlockWriter::Close(const NameRun& run)
{
    if (!run.column.IsPresent())
        return;
    if (const int lastRow = SheetRow() - 1; run.isMerged && lastRow > run.firstRow)
        MergeCellRange(CurrentBillSheet(), run.firstRow, lastRow, run.column.Index, run.column.Last(),
                       {.clear = true, .wrap = true, .alignTop = true});
    SetCellValue(CurrentBillSheet(), run.firstRow, run.column.Index, LiteralText{run.value});
}

// Several rows with one code are the pieces of one bonded product.
void BlockWriter::CloseCodeRun()
{
    if (!m_block.StoneCodeColumn.IsPresent())
        return;
    const int lastRow = SheetRow() - 1;
    const auto write = [&](const TitleColumn& column, const CString& text) {
        MergeCellRange(CurrentBillSheet(), m_code.firstRow, lastRow, column.Index, column.Last(), {.clear = true});
        SetCellValue(CurrentBillSheet(), m_code.firstRow, column.Index, LiteralText{text});
    };
    write(m_block.StoneCodeColumn, m_code.value);
    // m_previous is still the last row of the run here, so the note is that row's. Where the
    // layout has a remark column, the note is just "粘接".
    if (lastRow > m_code.firstRow && m_block.NoteColumn.IsPresent())
        write(m_block.NoteColumn, AsBondedNote(m_block.RemarkColumn.IsPresent() ? CString() : m_previous->Note));
}

void BlockWriter::CloseBoxRun()
{
    const int lastRow = SheetRow() - 1;
    const int column = m_block.BoxNoColumn.Index;
    // A box that has one row, or no number, is left as the product row wrote it.
    if (!g_ExportSet.MergeBoxNoCol || column < 0 || lastRow == m_box.firstRow || m_box.value.IsEmpty())
        return;
    MergeCellRange(CurrentBillSheet(), m_box.firstRow, lastRow, column, column, {.clear = true, .alignTop = true});
    SetCellValue(CurrentBillSheet(), m_box.firstRow, column, LiteralText{m_box.value});
}

// A use position that has one row to itself gets the lines that it needs, if the page has room for them.
void BlockWriter::WrapLongUsePosition()
{
    const int lineWidth = g_ExportSet.ProductUsepositionMaxWordCount;
    const std::optional<int> period = PagePeriod();
    const int row = SheetRow() - 1;
    const TitleColumn& column = m_usePosition.column;
    if (!period || lineWidth < 1 || lineWidth > kWidestUsePosition || m_usePosition.firstRow != row ||
        !column.IsPresent())
        return;
    // Rounds up: a width of 25 at 10 to the line needs 3 lines.
    const int lines = (DisplayWidth(m_usePosition.value) + lineWidth - 1) / lineWidth;
    const int place = m_pageCounter + 1 + m_billRow;
    // With a period of 29, 3 lines at place 20 reach 23 and stay on the page. At place 27 they
    // reach 30, on the next page, so the row is left unwrapped.
    if (lines < 2 || (place + lines) / *period != place / *period)
        return;
    // The row itself is in the bill row already, so only the lines beyond the first are added.
    m_pageCounter += lines - 1;
    ScaleRowHeights(CurrentBillSheet(), row, column.Index, row, column.Last(), lines);
    SetRangeWrapText(CurrentBillSheet(), row, 0, row, m_block.GetTitleColCount() - 1);
}

void BlockWriter::AddSubtotal()
{
    WriteSubtotalRow(m_block, SheetRow(), m_firstUnsummedRow);
    ++m_billRow;
    m_firstUnsummedRow = SheetRow();
}

void BlockWriter::AddPageTitle()
{
    // With the separator in sheet row 40, the captions go to 41 and the next product to 42. The
    // first unsummed row stays, so a subtotal can reach across a page title; SUM passes over the
    // caption texts.
    WriteSeparatorRow(m_block, SheetRow());
    m_billRow += 2;
    ExportHeadTitleRow(m_block, m_billRow);
}
