#include "platform/workbook/Worksheet.h"

#include "platform/system/Error.h"
#include "platform/system/Parsing.h"
#include "platform/workbook/Book.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using xlsx::Content;
using xlsx::ForEachCell;
using Kind = Content::Kind;

namespace {

constexpr double kWidestColumn = 255;
constexpr double kLastDay = 2'958'465; // 9999-12-31

// Without the "=".
std::string CheckedFormula(CellAddress cell, const CString& formula)
{
    const std::string text = formula.Utf8();
    if (!text.starts_with('=') || !xlsx::IsWellFormed(std::string_view(text).substr(1)))
        throw Error(Format(L"单元格%s的公式无效: %s", CString::FromUtf8(cell.text()), formula));
    return text.substr(1);
}

// The letters that a number format acts on: not those in quotes, in brackets or after a backslash.
CString FormatLetters(const CString& format)
{
    CString letters;
    for (int at = 0; at >= 0 && at < format.GetLength(); ++at) {
        if (format[at] == L'"' || format[at] == L'[')
            at = std::max(at, format.Find(format[at] == L'"' ? L'"' : L']', at + 1));
        else if (format[at] == L'\\')
            ++at;
        else
            letters += format[at];
    }
    return letters.Lower();
}

CellValue NumberAsFormatted(double number, const CString& format)
{
    const CString letters = FormatLetters(format);
    if ((letters.Contains(L"y") || letters.Contains(L"d")) && number >= 0 && number <= kLastDay) {
        using namespace std::chrono;
        const year_month_day date(sys_days(1899y / December / 30) + days(static_cast<int>(number)));
        return CellDate{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
    }
    if (format.Contains(L"$") || format.Contains(L"¥") || format.Contains(L"￥"))
        return CellCurrency{number};
    return number;
}

} // namespace

void Worksheet::setName(const CString& name)
{
    m_book->rename(*m_sheet, name);
}

void Worksheet::activate()
{
    m_book->activate(*m_sheet);
}

void Worksheet::showPageBreakPreview()
{
    xlsx::EnsureAttribute(m_sheet->view(), "view") = "pageBreakPreview";
}

void Worksheet::setPrintArea(const CellRange& range)
{
    m_book->setPrintArea(*m_sheet, range);
}

void Worksheet::setNumber(CellAddress cell, double number)
{
    if (!std::isfinite(number))
        throw Error(Format(L"单元格%s的数值无效", CString::FromUtf8(cell.text())));
    m_sheet->grid().set(cell, {Kind::Number, 0, number});
}

void Worksheet::setText(CellAddress cell, const CString& text)
{
    m_sheet->grid().set(cell, text.IsEmpty() ? Content{} : Content{Kind::Text, m_book->strings().add(text)});
}

void Worksheet::enter(CellAddress cell, const CString& text)
{
    const bool isFormula = text[0] == L'=' && text.GetLength() > 1;
    const std::optional<double> number = ParseReal(text);
    if ((!isFormula && !number) || numberFormat(cell) == L"@")
        setText(cell, text);
    else if (number)
        setNumber(cell, *number);
    else
        setFormula(cell, text);
}

void Worksheet::setFormula(CellAddress cell, const CString& formula)
{
    m_sheet->grid().set(cell, m_sheet->grid().addFormula(CheckedFormula(cell, formula)));
}

void Worksheet::setFormulaR1C1(CellAddress cell, const CString& formula)
{
    m_sheet->grid().set(cell, m_sheet->grid().addFormula(xlsx::FromR1C1(CheckedFormula(cell, formula), cell)));
}

void Worksheet::clearContents(const CellRange& range)
{
    ForEachCell(range, [&](CellAddress cell) { m_sheet->grid().set(cell, {}); });
}

CellValue Worksheet::value(CellAddress cell) const
{
    const xlsx::Cell* found = m_sheet->grid().find(cell);
    if (found && found->content.kind == Kind::Text)
        return m_book->strings().text(found->content.index);
    if (found && found->content.kind == Kind::Number)
        return NumberAsFormatted(found->content.number, numberFormat(cell));
    return {};
}

CString Worksheet::numberFormat(CellAddress cell) const
{
    return m_book->styles().numberFormat(m_sheet->grid().styleAt(cell));
}

void Worksheet::format(const CellRange& range, const CellFormat& change)
{
    ForEachCell(range, [&](CellAddress address) {
        xlsx::Cell& cell = m_sheet->grid().at(address);
        cell.style = static_cast<std::uint16_t>(m_book->styles().changed(cell.style, change));
    });
}

void Worksheet::merge(const CellRange& range)
{
    xlsx::CellGrid& grid = m_sheet->grid();
    Content kept;
    ForEachCell(range, [&](CellAddress cell) {
        const Content content = std::exchange(grid.at(cell).content, {});
        if (kept.kind == Kind::Empty)
            kept = content;
    });
    grid.merge(range);
    grid.set(range.first, kept);
}

std::optional<CellRange> Worksheet::mergeArea(CellAddress cell) const
{
    return m_sheet->grid().mergeArea(cell);
}

double Worksheet::rowHeight(int row) const
{
    return m_sheet->grid().rowHeight(row).value_or(m_sheet->defaultRowHeight());
}

void Worksheet::setRowHeight(int row, double height)
{
    m_sheet->grid().setRowHeight(CellAddress(row, 0).row, std::clamp(height, 0.0, kTallestRow));
}

double Worksheet::columnWidth(SheetColumn column) const
{
    return m_sheet->columnWidth(CellAddress(1, column).column);
}

void Worksheet::setColumnWidth(SheetColumn column, double width)
{
    m_sheet->setColumnWidth(CellAddress(1, column).column, std::clamp(width, 0.0, kWidestColumn));
}

void Worksheet::deleteRows(int first, int last)
{
    const CellRange rows({first, 0}, {last, 0});
    m_book->deleteRows(*m_sheet, {rows.first.row, rows.last.row});
}

void Worksheet::copyTo(const CellRange& range, Worksheet target) const
{
    const xlsx::CellGrid& from = m_sheet->grid();
    xlsx::CellGrid& to = target.m_sheet->grid();
    if (&from == &to)
        return;
    ForEachCell(range, [&](CellAddress address) {
        const xlsx::Cell* source = from.find(address);
        xlsx::Cell& cell = to.at(address);
        to.unmerge(cell);
        cell.style = static_cast<std::uint16_t>(from.styleAt(address));
        cell.content = source ? to.adopt(from, source->content) : Content{};
    });
    ForEachCell(range, [&](CellAddress address) {
        if (const auto area = from.mergeArea(address); area && area->first == address)
            to.merge(*area);
    });
}

void Worksheet::copyLayoutTo(Worksheet target) const
{
    if (target.m_sheet != m_sheet)
        target.m_sheet->takeLayoutOf(*m_sheet);
}
