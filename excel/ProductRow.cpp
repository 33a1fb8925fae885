/*
 * Fills one row of the bill by walking the titles of its block. A cell gets the title's extra text
 * if there is one, otherwise the plain value that ValueOf finds for the key, otherwise, for Area,
 * a formula. Arc sizes are applied before the walk, because they change the record from which the
 * cells are then filled. Other keys without a value here leave their cell as it is.
 */
#include "excel/ProductRow.h"

#include "excel/AreaFormula.h"
#include "excel/ExcelSheetSet.h"
#include "excel/SheetCells.h"
#include "model/ExportSet.h"
#include "model/ProductProperty.h"
#include "model/ShapeTypes.h"

namespace {

// An empty cell, so that nothing of the template is taken for a size.
CellEntry IfAboveZero(double size)
{
    return size > 0 ? CellEntry(size) : LiteralText{};
}

CellEntry OrDash(double size)
{
    // A size of 0.1 or less shows as a dash, not as an empty cell like H and LS5.
    return size > 0.1 ? CellEntry(size) : LiteralText{L"-"};
}

CString NoteBesideRemark(const CProductProperty& record, const CExcelSheetSet& block)
{
    if (block.RemarkColumn.Index <= 0 || record.Remark.IsEmpty())
        return record.Note;
    // The remark goes together with its semicolon first: the note 磨边;开孔 with the remark 磨边 leaves
    // 开孔. In the other order a semicolon would stay in front.
    return record.Note.Replaced(record.Remark + L';', L"").Replaced(record.Remark, L"");
}

// Nothing for a key that has no plain value in a product row.
std::optional<CellEntry> ValueOf(TitleKey key, CProductProperty& record, const CExcelSheetSet& block)
{
    using enum TitleKey;
    // clang-format off
    switch (key) {
    case UsePosition:    return LiteralText{record.UsePosition};
    case ProcessState:   return LiteralText{record.ProductDefine.ItemNM};
    case MatCategory:    return LiteralText{record.ProductDefine.MaterialNM};
    case Surface:        return LiteralText{record.ProductDefine.SurfaceNM};
    case Thickness:      return ShownThickness(record);
    case ProductCode:    return LiteralText{record.GetDestCodeIndex()};
    case ProductCodePre: return LiteralText{record.CodePrefix};
    // The prefix is cut off by its length, without a comparison: the prefix AB and the code AB12
    // give 12.
    case ProductCodeNo:  return LiteralText{record.GetDestCodeIndex().Mid(record.CodePrefix.GetLength())};
    case L:              return record.SizeX;
    case W:              return record.SizeY;
    case H:              return IfAboveZero(record.H);
    case LS5:            return IfAboveZero(record.LS5);
    case LS1:            return LiteralText{record.LS1};
    case LS2:            return LiteralText{record.LS2};
    case LS3:            return LiteralText{record.LS3};
    case H1:             return OrDash(record.H1);
    case H2:             return OrDash(record.H2);
    case B1:             return OrDash(record.B1);
    case B2:             return OrDash(record.B2);
    case Number:         return int{record.Number};
    case ValidArea:      return record.ValidArea;
    case BoxNo:          return LiteralText{record.PackageNO};
    case Note:           return LiteralText{NoteBesideRemark(record, block)};
    case Remark:         return LiteralText{record.Remark};
    // Area ends up here too, since its formula needs the row and the arc sizes; ExportProductRow
    // writes it.
    default:             return std::nullopt;
    }
    // clang-format on
}

} // namespace

void ExportProductRow(CProductProperty& record, const CExcelSheetSet& block, int row, int forBox)
{
    Worksheet& sheet = CurrentBillSheet();
    // Without columns for L, W and number there is no area formula, and the arc parameters are not
    // applied to the record either.
    const bool hasArea = block.LColumn.IsPresent() && block.WColumn.IsPresent() && block.NumberColumn.IsPresent();
    const CString& arcParameters = forBox ? g_ExportSet.BoxArcBlkParam : g_ExportSet.ArcBlkParam;
    const std::optional<ArcSizes> arc = hasArea ? ArcSizes::Apply(record, arcParameters, block) : std::nullopt;

    ForEachTitle(block.Titles, 0, [&](const CExcelTitleSet& title, int column) {
        using enum TitleKey;
        if (title.Span > 1)
            MergeCellRange(sheet, row, row, column, column + title.Span - 1);
        if (!title.ExtraText.IsEmpty()) {
            SetCellValue(sheet, row, column, title.ExtraText);
        } else if (const std::optional<CellEntry> value = ValueOf(title.Meaning, record, block)) {
            // "@" is the text format of Excel. It is set before the value, since an entry such as
            // 1-2 could otherwise be turned into a date as it is written.
            if (title.Meaning == LS1 || title.Meaning == LS2 || title.Meaning == LS3)
                SetCellNumberFormatLocal(sheet, row, column, L"@");
            SetCellValue(sheet, row, column, *value);
        } else if (title.Meaning == Area && hasArea) {
            SetCellFormula(sheet, row, column, AreaFormula(record, block, row, arc ? &*arc : nullptr).Text());
            if (IsPieceUnit(record.Unit))
                SetCellNumberFormatLocal(sheet, row, column, kWholeNumberFormat);
        }
    });
}
