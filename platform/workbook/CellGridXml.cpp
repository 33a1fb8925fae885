// Cells from and to the XML of a worksheet.
#include "platform/system/Error.h"
#include "platform/workbook/CellGrid.h"
#include "platform/workbook/SharedStrings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace xlsx {
namespace {

using Kind = Content::Kind;

// Every cell of a merged area is made, so a damaged range must not be believed.
constexpr long long kLargestMergeArea = 4'000'000;

// Gives the shortest digits that read back as the same number, with a point in every locale. The
// longest double takes 24 characters.
template <class Number>
void AppendNumber(std::string& xml, Number number)
{
    char digits[32];
    xml.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

} // namespace

// Holds what carries over from one cell to the next during a read: the current row and the first
// cell of each shared formula. Rows must therefore come in the order of the file.
class CellGrid::Reader {
public:
    Reader(CellGrid& grid, SharedStrings& strings, int styleCount)
        : m_grid(grid), m_strings(strings), m_styleCount(styleCount)
    {
    }

    void readColumn(pugi::xml_node column)
    {
        // The file counts columns from 1 and the list from 0, so min 2 and max 3 fill places 1 and
        // 2. Both ends are clamped, so a damaged range cannot make the list longer than a sheet is
        // wide.
        const int last = std::min(column.attribute("max").as_int(), kLastSheetColumn + 1);
        std::vector<std::uint16_t>& styles = m_grid.m_columnStyles;
        for (int number = std::max(column.attribute("min").as_int(), 1); number <= last; ++number) {
            // Only ever lengthens the list; columns that are skipped get style 0.
            styles.resize(std::max(styles.size(), static_cast<std::size_t>(number)));
            styles[static_cast<std::size_t>(number - 1)] = style(column.attribute("style"));
        }
    }

    void readRow(pugi::xml_node node)
    {
        // A row without a number follows the one before it, and the first is row 1. The address is
        // built only for its check, which throws for a row that is not on a sheet.
        m_row = CellAddress(node.attribute("r").as_int(m_row + 1), 0).row;
        Row& row = m_grid.rowAt(m_row);
        if (node.attribute("ht"))
            row.height = NumberOr(node.attribute("ht"), 0);
        row.isHeightFixed = node.attribute("customHeight").as_bool();
        // Without customFormat the row's style is ignored, and its new cells fall back on that of
        // their column.
        if (node.attribute("customFormat").as_bool())
            row.style = style(node.attribute("s"));
        // These attributes have no meaning here and are written back as they came, already
        // escaped.
        row.otherAttributes.clear();
        for (const char* name : {"hidden", "outlineLevel", "collapsed", "thickTop", "thickBot"})
            if (const pugi::xml_attribute kept = node.attribute(name))
                row.otherAttributes += fmt::format(R"( {}="{}")", name, Escaped(kept.value()));

        int nextColumn = 0;
        for (const pugi::xml_node cell : node.children("c")) {
            const pugi::xml_attribute name = cell.attribute("r");
            // Only the column of the name is used; the row is that of the enclosing element. A
            // cell without a name stands right of the one before it.
            const CellAddress address(m_row, name ? CellAddress::Parse(name.value()).column : nextColumn);
            // A cell that names no style gets 0, not the style of its row or column that at has
            // just given it.
            m_grid.at(address).style = style(cell.attribute("s"));
            m_grid.at(address).content = cell.child("f") ? formula(cell.child("f"), address) : constant(cell);
            nextColumn = address.column + 1;
        }
    }

private:
    std::uint16_t style(pugi::xml_attribute index) const
    {
        // An index that the styles do not have becomes 0, so each style read into a cell, row or
        // column is one that exists.
        return index.as_int() > 0 && index.as_int() < m_styleCount ? static_cast<std::uint16_t>(index.as_int()) : 0;
    }

    Content constant(pugi::xml_node cell)
    {
        const std::string_view type = cell.attribute("t").value();
        const pugi::xml_text value = cell.child("v").text();
        // Comes before the check for a value, because an inline text has no value element.
        if (type == "inlineStr")
            return {Kind::Text, m_strings.addItem(cell.child("is"))};
        // The cell stays in the grid without content, since its style still counts.
        if (!value)
            return {};
        if (type == "s") {
            // The index is kept and written out as it is, so it is checked once, here.
            if (value.as_int() < 0 || value.as_int() >= m_strings.size())
                throw Error(L"单元格引用了不存在的文字");
            return {Kind::Text, value.as_int()};
        }
        if (type == "str" || type == "d")
            return {Kind::Text, m_strings.add(CString::FromUtf8(value.get()))};
        // The name of the error shares the formula list, which spares each cell a string of its
        // own.
        if (type == "e")
            return {Kind::Error, m_grid.addFormula(value.get()).index};
        // Not as_double(), which follows the locale.
        return {type == "b" ? Kind::Boolean : Kind::Number, 0, CString::FromUtf8(value.get()).ToDouble()};
    }

    // Cells that share a formula each get their own, because any one of them may be overwritten or deleted.
    Content formula(pugi::xml_node node, CellAddress address)
    {
        const std::string_view type = node.attribute("t").value();
        std::string text = node.child_value();
        if (type == "shared") {
            // The first cell met with an index stores its address and text; later ones find that
            // entry, and a text of their own is not used. If B2 holds A2*2, then B4, two rows
            // down, gets A4*2. The first cell itself is moved by 0.
            const auto& [origin, model] =
                m_shared.try_emplace(node.attribute("si").as_int(), address, text).first->second;
            text = Translated(model, address.row - origin.row, address.column - origin.column);
        }
        // A formula without text leaves the cell empty, even if the file has a last result for it.
        if (text.empty())
            return {};
        Content content = m_grid.addFormula(std::move(text));
        // The range goes into the place right after the text, where adopt and appendContentXml
        // look for it. Parsing it first throws on a damaged one.
        if (type == "array") {
            content.kind = Kind::ArrayFormula;
            m_grid.addFormula(CellRange::Parse(node.attribute("ref").value()).text());
        }
        return content;
    }

    CellGrid& m_grid;
    SharedStrings& m_strings;
    int m_styleCount;
    int m_row = 0;
    // By the index of the shared formula: the first cell that had it, and its text there.
    std::map<int, std::pair<CellAddress, std::string>> m_shared;
};

void CellGrid::read(pugi::xml_node worksheet, SharedStrings& strings, int styleCount)
{
    // Columns and rows are read before the merged areas, because merging makes the cells that are
    // missing, and these take their style from the row or column.
    Reader reader(*this, strings, styleCount);
    for (const pugi::xml_node column : worksheet.child("cols"))
        reader.readColumn(column);
    for (const pugi::xml_node row : worksheet.child("sheetData").children("row"))
        reader.readRow(row);
    for (const pugi::xml_node area : worksheet.child("mergeCells").children("mergeCell")) {
        const CellRange range = CellRange::Parse(area.attribute("ref").value());
        // The 1LL makes the product 64 bits wide: a whole sheet has 17,179,869,184 cells, too many
        // for an int.
        if ((range.last.row - range.first.row + 1LL) * (range.last.column - range.first.column + 1) > kLargestMergeArea)
            throw Error(L"合并区域过大: " + CString::FromUtf8(range.text()));
        merge(range);
    }
}

// From the end of the cell's attributes on.
void CellGrid::appendContentXml(std::string& xml, const Content& content) const
{
    const auto index = static_cast<std::size_t>(content.index);
    switch (content.kind) {
    case Kind::Empty:
        xml += "/>";
        return;
    case Kind::Number:
    case Kind::Boolean:
        xml += content.kind == Kind::Number ? "><v>" : " t=\"b\"><v>";
        AppendNumber(xml, content.number);
        break;
    case Kind::Text:
        AppendNumber(xml += " t=\"s\"><v>", content.index);
        break;
    case Kind::Error:
        AppendEscaped(xml += " t=\"e\"><v>", m_formulas[index]);
        break;
    case Kind::Formula:
    case Kind::ArrayFormula:
        // No value is written with a formula, so this case closes the cell itself and returns.
        xml += content.kind == Kind::Formula ? "><f>" : "><f t=\"array\" ref=\"" + m_formulas[index + 1] + "\">";
        AppendEscaped(xml, m_formulas[index]);
        xml += "</f></c>";
        return;
    }
    xml += "</v></c>";
}

void CellGrid::appendRowsXml(std::string& xml) const
{
    // A long bill is tens of megabytes. Growing to that in steps would use as much again.
    constexpr std::size_t kAmpleForCell = 64;
    // Each row counts as one cell more, for its own tags. A million cells in 50,000 rows reserve
    // 67.2 million bytes.
    std::size_t cells = 0;
    for (const auto& [number, row] : m_rows)
        cells += row.cells.size() + 1;
    xml.reserve(xml.size() + cells * kAmpleForCell);

    for (const auto& [number, row] : m_rows) {
        // Carries the closing quote, so the same string ends the name of the row and that of each
        // of its cells.
        const std::string rowName = std::to_string(number) + '"';
        xml.append("<row r=\"").append(rowName).append(row.otherAttributes);
        if (row.style)
            xml += fmt::format(R"( s="{}" customFormat="1")", *row.style);
        // A height that was only grown is written with customHeight 0, so a later read does not
        // take it as fixed.
        if (row.height)
            xml += fmt::format(R"( ht="{}" customHeight="{:d}")", *row.height, row.isHeightFixed);
        xml += '>';
        for (const Cell& cell : row.cells) {
            xml.append("<c r=\"").append(ColumnLetters(cell.column)).append(rowName).append(" s=\"");
            AppendNumber(xml, cell.style);
            appendContentXml(xml += '"', cell.content);
        }
        xml += "</row>";
    }
}

// Skips the holes left by areas taken apart. The result is empty when nothing is merged.
std::string CellGrid::mergeAreasXml() const
{
    std::string xml;
    for (const std::optional<CellRange>& area : m_mergeAreas)
        if (area)
            xml.append("<mergeCell ref=\"").append(area->text()).append("\"/>");
    return xml;
}

} // namespace xlsx
