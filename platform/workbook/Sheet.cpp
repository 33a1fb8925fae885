/*
 * Splits a worksheet into a grid of cells and an XML tree for the rest, and joins them again when
 * it is saved. Rows and merged areas live only in the grid after construction; the tree holds no
 * more than empty elements that mark their places. Changes that touch both, such as deleting rows
 * or rewriting formulas, therefore go to the grid first and then to the matching elements of the
 * tree.
 */
#include "platform/workbook/Sheet.h"

#include <fmt/format.h>

#include <ranges>

namespace xlsx {
namespace {

// The format prescribes the order of these elements. The list need go no further than mergeCells,
// the last one that is added here.
const ElementOrder kWorksheetOrder = {"sheetPr",    "dimension",   "sheetViews",      "sheetFormatPr",    "cols",
                                      "sheetData",  "sheetCalcPr", "sheetProtection", "protectedRanges",  "scenarios",
                                      "autoFilter", "sortState",   "dataConsolidate", "customSheetViews", "mergeCells"};

constexpr double kUsualRowHeight = 15;
constexpr double kUsualColumnWidth = 9.140625;

// What is left of a list of ranges with blanks between them.
std::string RemainingRanges(std::string_view ranges, RowGap gap)
{
    std::string remaining;
    for (const auto range : ranges | std::views::split(' ')) {
        const std::string moved = WithoutRows(std::string_view(range.begin(), range.end()), gap, {}, true);
        if (!moved.empty() && !moved.starts_with('#'))
            remaining += (remaining.empty() ? "" : " ") + moved;
    }
    return remaining;
}

// The format allows no empty lists, and their counts are optional.
void RemoveFromList(pugi::xml_node entry)
{
    pugi::xml_node list = entry.parent();
    list.remove_child(entry);
    list.remove_attribute("count");
    list.remove_attribute("manualBreakCount");
    if (!list.first_child())
        list.parent().remove_child(list);
}

} // namespace

// The root is parsed with the member m_partName, because the parameter has been moved from by
// then. The members must stay declared in this order, with the document ahead of its root.
Sheet::Sheet(pugi::xml_node entry, std::string partName, std::string_view xml, SharedStrings& strings, int styleCount)
    : m_entry(entry), m_partName(std::move(partName)), m_root(ParseXml(m_document, xml, m_partName, "worksheet"))
{
    // The grid has to read the cells and merged areas before they are removed below.
    m_grid.read(m_root, strings, styleCount);
    for (const char* outdated : {"dimension", "sheetData", "mergeCells"})
        m_root.remove_child(outdated);
}

std::string Sheet::xml()
{
    // These empty elements only show where the grid's XML belongs. They stay in the tree, and a
    // later call finds them again.
    const pugi::xml_node rowsPlace = EnsureChild(m_root, "sheetData", kWorksheetOrder);
    const pugi::xml_node mergesPlace = EnsureChild(m_root, "mergeCells", kWorksheetOrder);

    std::string xml = fmt::format("{}<worksheet", kDeclaration);
    // The root's attributes include the namespaces that the copied children may use.
    for (const pugi::xml_attribute attribute : m_root.attributes()) {
        AppendEscaped(xml += fmt::format(" {}=\"", attribute.name()), attribute.value());
        xml += '"';
    }
    xml += '>';
    for (const pugi::xml_node child : m_root) {
        if (child == rowsPlace) {
            m_grid.appendRowsXml(xml += "<sheetData>");
            xml += "</sheetData>";
        } else if (child != mergesPlace) {
            xml += XmlText(child);
        } else if (const std::string areas = m_grid.mergeAreasXml(); !areas.empty()) {
            // A sheet without merged areas gets no mergeCells element, as an empty one is not
            // allowed.
            xml.append("<mergeCells>").append(areas).append("</mergeCells>");
        }
    }
    xml += "</worksheet>";
    return xml;
}

pugi::xml_node Sheet::view()
{
    const pugi::xml_node view = EnsureChild(EnsureChild(m_root, "sheetViews", kWorksheetOrder), "sheetView", {});
    if (!view.attribute("workbookViewId"))
        EnsureAttribute(view, "workbookViewId") = 0;
    return view;
}

double Sheet::defaultRowHeight() const
{
    return NumberOr(m_root.child("sheetFormatPr").attribute("defaultRowHeight"), kUsualRowHeight);
}

// The first run of columns that does not end before this one.
pugi::xml_node Sheet::findColumn(int column) const
{
    // The column counts from 0 and the runs from 1, so "max" above it means that the run reaches
    // it or lies beyond. Runs must be in ascending order. Callers have to check "min", since the
    // run may start later.
    return m_root.child("cols").find_child([&](pugi::xml_node run) { return run.attribute("max").as_int() > column; });
}

double Sheet::columnWidth(int column) const
{
    const double usual = NumberOr(m_root.child("sheetFormatPr").attribute("defaultColWidth"), kUsualColumnWidth);
    const pugi::xml_node run = findColumn(column);
    // When no run is found, "min" reads as 0 and passes the test, but there is no width and the
    // usual one is returned.
    return run.attribute("min").as_int() <= column + 1 ? NumberOr(run.attribute("width"), usual) : usual;
}

void Sheet::setColumnWidth(int column, double width)
{
    const int number = column + 1;
    pugi::xml_node runs = EnsureChild(m_root, "cols", kWorksheetOrder);
    pugi::xml_node run = findColumn(column);
    // The column lies in a gap between runs or after the last, so it gets a run of its own at that
    // place, which keeps the runs in order.
    if (!run || run.attribute("min").as_int() > number) {
        run = run ? runs.insert_child_before("col", run) : runs.append_child("col");
    } else {
        // Only this column may change, so its run is split. Setting column 3, number 4, in a run
        // of 2 to 6 leaves 2 to 3, 4, and 5 to 6. The copies keep the old width and style, and
        // must be made before the run's own limits are overwritten.
        if (run.attribute("min").as_int() < number)
            runs.insert_copy_before(run, run).attribute("max") = number - 1;
        if (run.attribute("max").as_int() > number)
            runs.insert_copy_after(run, run).attribute("min") = number + 1;
    }
    EnsureAttribute(run, "min") = number;
    EnsureAttribute(run, "max") = number;
    EnsureAttribute(run, "width") = fmt::to_string(width).c_str();
    EnsureAttribute(run, "customWidth") = 1;
}

void Sheet::takeLayoutOf(const Sheet& other)
{
    // The other sheet must not be this one, or its layout would be gone before it is copied.
    m_root.remove_children();
    // Each copy goes to the end, so the names must stand in the format's order. One that the other
    // sheet lacks adds nothing.
    for (const char* name :
         {"sheetPr", "sheetViews", "sheetFormatPr", "cols", "printOptions", "pageMargins", "pageSetup", "headerFooter"})
        m_root.append_copy(other.m_root.child(name));
    // These belong to the one sheet, or lean on its namespaces and relationships.
    for (const pugi::xpath_node& own :
         m_root.select_nodes("*//@*[contains(name(), ':')] | //@tabSelected | //@codeName"))
        own.parent().remove_attribute(own.attribute());
    m_grid.takeColumnStylesOf(other.m_grid);
}

void Sheet::rewriteFormulas(const FormulaRewrite& rewrite)
{
    m_grid.rewriteFormulas(rewrite);
    for (const pugi::xpath_node& formula : m_root.select_nodes("//formula | //formula1 | //formula2"))
        formula.node().text() = rewrite(formula.node().child_value()).c_str();
}

void Sheet::deleteRows(RowGap gap)
{
    m_grid.deleteRows(gap);
    // The matches are collected before the loop starts, so entries can be removed along the way.
    for (const pugi::xpath_node& place : m_root.select_nodes(
             "conditionalFormatting/@sqref | dataValidations/*/@sqref | hyperlinks/*/@ref | autoFilter/@ref")) {
        const std::string remaining = RemainingRanges(place.attribute().value(), gap);
        if (remaining.empty())
            RemoveFromList(place.parent());
        else
            place.attribute() = remaining.c_str();
    }
    for (const pugi::xpath_node& pageBreak : m_root.select_nodes("rowBreaks/brk")) {
        // The number is read as a wide integer first, so that one too large for an int is seen as
        // off the sheet.
        pugi::xml_attribute rowAbove = pageBreak.node().attribute("id");
        // One that is off the sheet is damage, and stays as it was.
        if (const long long row = rowAbove.as_llong(); row < 1 || row > kLastSheetRow)
            continue;
        // With rows 3 and 4 deleted, a break at 6 moves to 4 and one at 3 goes. Without this test
        // moved() would keep the latter, at 3.
        if (gap.remainder(rowAbove.as_int(), rowAbove.as_int()))
            rowAbove = gap.moved(rowAbove.as_int());
        else
            RemoveFromList(pageBreak.node());
    }
}

} // namespace xlsx
