/*
 * Sums a product list into a tree by kind, material, surface and thickness, flattens it into
 * entries, and writes these to the current bill sheet. Entries fill a row group by group before
 * the next row starts, and the running column passes from one entry to the next. ExportAreaAmount
 * fills a frame that the template already has, while WriteWithFrame draws captions, merged cells
 * and borders itself. The block layout is held by reference and must outlive the table.
 */
#include "excel/AmountTable.h"

#include "base/SystemSet.h"
#include "excel/BlockFrame.h"
#include "excel/SheetCells.h"
#include "model/ProductPropertyPtrList.h"
#include "model/ShapeTypes.h"

#include <span>

namespace {

CString AreaText(double area)
{
    // Any setting other than 1, 2 or 4 gives three decimals.
    const int decimals = g_SystemSet.AreaDecimalNumber;
    return Format(decimals == 1 ? L"%.1f" : decimals == 2 ? L"%.2f" : decimals == 4 ? L"%.4f" : L"%.3f", area);
}

// A moulding of 60 by 25 reads 60×25, and an ornament block shows all three sizes. Everything else
// shows its thickness alone, as does a moulding without a width unless it is an ornament block.
CString SectionText(const CProductAreaInfo& kind, const CThicknessInfo& sizes)
{
    // The section of a bent moulding is seldom known, and "0×25" would read as its size.
    if (IsMouldingShape(kind.ShapeType) && sizes.Width > 0)
        return Format(L"%.0f×%.0f", sizes.Width, sizes.Thickness);
    if (IsOrnamentBlock(kind.Name, kind.Unit))
        return Format(L"%.0f×%.0f×%.0f", sizes.Length, sizes.Width, sizes.Thickness);
    return Format(L"%.0f", sizes.Thickness);
}

} // namespace

// Each entry points into m_tree, so the tree must not change once the entries are made. A copied
// table would point into the tree of the first one, which is why copying is deleted.
AmountTable::AmountTable(const CProductPropertyPtrList& products, const CExcelSheetSet& block) : m_block(block)
{
    products.GetAreaInfoArray(m_tree, 0, products.length() - 1, 1);
    for (const CProductAreaInfo& kind : m_tree)
        for (const CProductMatCategoryInfo& material : kind.Materials)
            for (const CProductSurfaceInfo& surface : material.Surfaces)
                for (const CThicknessInfo& sums : surface.Thicknesses)
                    m_entries.Add({&kind, material.Name, surface.Name, &sums});
}

bool AmountTable::IsLaidOut(const CExcelSheetSet& block)
{
    // Column 0 is a valid place, but row 0 means that the layout names none.
    return block.AmountMatStartRow >= 1 && block.AmountMatStratCol >= 0 && ColumnCount(block.AmountMatTitles) > 0;
}

int AmountTable::RowCount() const
{
    // Rounds up: 5 entries in 2 groups take (5 + 1) / 2 = 3 rows, and no entries take none. The
    // group count is a divisor here and in the writing methods, so it must be at least 1.
    return (m_entries.GetSize() + m_block.AmountMatGroupCount - 1) / m_block.AmountMatGroupCount;
}

void AmountTable::Write(int firstRow) const
{
    int column = 0;
    for (int index = 0; index < m_entries.GetSize(); ++index) {
        // WriteEntry moves column past its own titles, so it is set back only when a new row
        // begins. With 2 groups, entry 3 lands in the second row, right of entry 2.
        if (index % m_block.AmountMatGroupCount == 0)
            column = m_block.AmountMatStratCol;
        WriteEntry(index, firstRow + index / m_block.AmountMatGroupCount, column);
    }
}

int AmountTable::WriteWithFrame(int captionRow) const
{
    const int firstColumn = m_block.AmountMatStratCol;
    const int lastRow = captionRow + RowCount();
    WriteCaptions(m_block.AmountMatTitles, captionRow, firstColumn);
    // The merge also clears the cells, so it has to come before Write. With the captions in row 10
    // and 3 rows of entries, it covers rows 11 to 13.
    ForEachTitle(m_block.AmountMatTitles, firstColumn, [&](const CExcelTitleSet& title, int column) {
        for (int row = captionRow + 1; row <= lastRow; ++row)
            MergeCellRange(CurrentBillSheet(), row, row, column, column + title.Span - 1, {.clear = true});
    });
    Write(captionRow + 1);
    SetRangeThinBorders(CurrentBillSheet(), captionRow, firstColumn, lastRow,
                        firstColumn + ColumnCount(m_block.AmountMatTitles) - 1);
    return lastRow;
}

void AmountTable::WriteEntry(int index, int row, int& column) const
{
    const Entry& entry = m_entries[index];
    const CProductAreaInfo& kind = *entry.kind;
    // With this setting on, inlays show their valid area in the Area column as well.
    const bool isByValidArea = g_SystemSet.IsHmosaicValidArea && kind.Name == kKindInlay;
    // A meaning that this table does not know gives nothing and leaves the cell untouched, whereas
    // Remark writes an empty text.
    const auto valueOf = [&](TitleKey key) -> std::optional<CellEntry> {
        using enum TitleKey;
        // clang-format off
        switch (key) {
        case Index:           return Format(L"%d", index + 1);
        case ProcessState:    return LiteralText{kind.Name};
        case MatCategory:     return LiteralText{entry.material};
        case MatCategoryUnit: return LiteralText{entry.material + L'(' + kind.Unit + L')'};
        case Surface:         return LiteralText{entry.surface};
        case Thickness:       return SectionText(kind, *entry.sums);
        case Area:            return AreaText(isByValidArea ? entry.sums->ValidArea : entry.sums->Area);
        case ValidArea:       return AreaText(entry.sums->ValidArea);
        case DanWei:          return LiteralText{kind.Unit};
        case Remark:          return LiteralText{};
        default:              return std::nullopt;
        }
        // clang-format on
    };

    // The titles of all groups stand in one list: 10 titles in 2 groups make 5 each, and entry 3
    // uses titles 5 to 9.
    const std::size_t groupSize = m_block.AmountMatTitles.size() / m_block.AmountMatGroupCount;
    const std::size_t group = index % m_block.AmountMatGroupCount;
    for (const CExcelTitleSet& title : std::span(m_block.AmountMatTitles).subspan(group * groupSize, groupSize)) {
        // A title's fixed text takes precedence over its meaning.
        const std::optional<CellEntry> value = title.ExtraText.IsEmpty() ? valueOf(title.Meaning) : title.ExtraText;
        if (value && title.Width() > 0)
            SetCellValue(CurrentBillSheet(), row, column, *value);
        column += title.Width();
    }
}

void CProductPropertyPtrList::ExportAreaAmount(const CExcelSheetSet& block, int& row) const
{
    if (!AmountTable::IsLaidOut(block))
        return;
    const AmountTable table(*this, block);
    table.Write(block.AmountMatStartRow);
    // The row after the last entry: a start at 20 with 3 rows gives 23. Without a layout, row
    // keeps its value.
    row = block.AmountMatStartRow + table.RowCount();
}
