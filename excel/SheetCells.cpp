#include "excel/SheetCells.h"

#include "platform/system/Error.h"

std::optional<Worksheet> g_CurExcelSheet;

namespace {

CellRange Between(int row1, SheetColumn column1, int row2, SheetColumn column2)
{
    return {{row1, column1}, {row2, column2}};
}

CString NumberToText(double number, const CString& format)
{
    if (format.EndsWith(L"%"))
        return Format(L"%.3f", number * 100) + L'%';
    if (format.Contains(L"Y") || format.Contains(L"$"))
        return Format(L"$%.3f", number);
    return Format(!format.Contains(L".") || format.Contains(L"E") ? L"%.10g" : L"%.3f", number);
}

} // namespace

Worksheet& CurrentBillSheet()
{
    if (!g_CurExcelSheet)
        throw Error(L"没有正在写入的工作表");
    return *g_CurExcelSheet;
}

CString& MakeCellAddress(CString& address, int row, SheetColumn column)
{
    return address = CString::FromUtf8(CellAddress(row, column).text());
}

void SetCellValue(Worksheet& sheet, int row, SheetColumn column, const CellEntry& value, bool bold)
{
    const CellAddress cell(row, column);
    if (const auto* literal = std::get_if<LiteralText>(&value))
        sheet.setText(cell, literal->text);
    else if (const auto* typed = std::get_if<CString>(&value))
        sheet.enter(cell, *typed);
    else
        sheet.setNumber(cell, std::holds_alternative<int>(value) ? std::get<int>(value) : std::get<double>(value));
    if (bold)
        sheet.format(cell, {.bold = true});
}

void SetRangeValue(Worksheet& sheet, const CString& address, const CellEntry& value)
{
    const CellAddress cell = CellAddress::Parse(address.Utf8());
    SetCellValue(sheet, cell.row, cell.column, value);
}

void SetCellFormula(Worksheet& sheet, int row, SheetColumn column, const CString& formula)
{
    sheet.setFormula({row, column}, formula);
}

void SetCellFormulaR1C1(Worksheet& sheet, int row, SheetColumn column, const CString& formula)
{
    sheet.setFormulaR1C1({row, column}, formula);
}

void SetCellNumberFormatLocal(Worksheet& sheet, int row, SheetColumn column, const CString& format)
{
    sheet.format(CellAddress(row, column), {.numberFormat = format});
}

void SetCellHorizontalAlign(Worksheet& sheet, int row, SheetColumn column, int kind)
{
    using enum CellFormat::Align;
    if (kind == kAlignGeneral || kind == kAlignCentre)
        sheet.format(CellAddress(row, column), {.align = kind == kAlignCentre ? Centre : General});
}

void MergeCellRange(Worksheet& sheet, int row1, int row2, SheetColumn column1, SheetColumn column2,
                    MergeOptions options)
{
    const CellRange range = Between(row1, column1, row2, column2);
    if (options.clear)
        sheet.clearContents(range);
    sheet.merge(range);
    if (options.wrap || options.alignTop)
        sheet.format(range, {.alignTop = options.alignTop, .wrap = options.wrap});
}

void SetRangeThinBorders(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2)
{
    sheet.format(Between(row1, column1, row2, column2), {.border = CellFormat::Border::Thin});
}

void ClearRangeBlock(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2)
{
    CellRange range = Between(row1, column1, row2, column2);
    sheet.format(range, {.border = CellFormat::Border::None});
    if (range.first.row++ < range.last.row)
        sheet.clearContents(range);
}

void SetRangeFillColor(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2, int colorIndex)
{
    sheet.format(Between(row1, column1, row2, column2), {.fillColor = colorIndex});
}

CellRange SetRangeFontColor(Worksheet& sheet, int row1, int row2, SheetColumn column1, SheetColumn column2,
                            int colorIndex)
{
    const CellRange range = Between(row1, column1, row2, column2);
    sheet.format(range, {.fontColor = colorIndex});
    return range;
}

void SetRangeWrapText(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2)
{
    sheet.format(Between(row1, column1, row2, column2), {.wrap = true});
}

void ScaleRowHeights(Worksheet& sheet, int row1, SheetColumn column1, int row2, SheetColumn column2, int factor)
{
    const CellRange range = Between(row1, column1, row2, column2);
    for (int row = range.first.row; row <= range.last.row; ++row)
        WriteRowHeight(sheet, row, factor * ReadRowHeight(sheet, row));
}

double ReadRowHeight(const Worksheet& sheet, int row)
{
    return sheet.rowHeight(row);
}

void WriteRowHeight(Worksheet& sheet, int row, double height)
{
    sheet.setRowHeight(row, height);
}

void DeleteSheetRows(Worksheet& sheet, int firstRow, int lastRow)
{
    sheet.deleteRows(firstRow, lastRow);
}

void CopyRowHeights(const Worksheet& source, Worksheet& target, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row)
        target.setRowHeight(row, source.rowHeight(row));
}

void CopyColumnWidths(const Worksheet& source, Worksheet& target, int firstIndex, int lastIndex)
{
    for (int column = firstIndex; column <= lastIndex; ++column)
        target.setColumnWidth(column, source.columnWidth(column));
}

CString GetSheetCellText(const Worksheet& sheet, int row, int column)
{
    const CellAddress cell(row, column - 1);
    const CellAddress shown = sheet.mergeArea(cell).value_or(cell).first;
    return VariantToText(sheet.value(shown), sheet.numberFormat(shown));
}

CString GetRangeCellText(const Worksheet& sheet, const CellRange& range, int row, int column)
{
    return GetSheetCellText(sheet, range.first.row + row - 1, range.first.column + column);
}

CString VariantToText(const CellValue& value, const CString& numberFormat)
{
    if (const auto* number = std::get_if<double>(&value))
        return NumberToText(*number, numberFormat);
    if (const auto* currency = std::get_if<CellCurrency>(&value))
        return Format(L"$%.3f", currency->amount);
    if (const auto* date = std::get_if<CellDate>(&value))
        return Format(L"%d-%d-%d", date->year, date->month, date->day);
    const auto* text = std::get_if<CString>(&value);
    return text ? *text : CString();
}
