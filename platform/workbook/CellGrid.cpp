/*
 * Keeps the cells of a sheet in a sorted map of rows, each a vector sorted by column, so that a
 * lookup is a tree search and then a binary search. Writers go through at, which makes what is
 * missing, while find makes nothing. Cells point into the lists of formulas and merged areas by
 * index, so an entry there keeps its place for good, even when no cell uses it any more.
 */
#include "platform/workbook/CellGrid.h"

#include <algorithm>
#include <tuple>

namespace xlsx {

const Cell* CellGrid::find(CellAddress address) const
{
    const auto row = m_rows.find(address.row);
    if (row == m_rows.end())
        return nullptr;
    const auto cell = std::ranges::lower_bound(row->second.cells, address.column, {}, &Cell::column);
    return cell != row->second.cells.end() && cell->column == address.column ? &*cell : nullptr;
}

CellGrid::Row& CellGrid::rowAt(int number)
{
    // The cache starts with row 0, which is no row of a sheet, so the first call looks the row up.
    // The pointer holds while other rows are added, because a map does not move its nodes.
    if (m_recentRow.first != number) {
        const bool isLast = m_rows.empty() || number > m_rows.rbegin()->first;
        // A new last row will most likely be as wide as the one above it.
        const std::size_t width = isLast && !m_rows.empty() ? m_rows.rbegin()->second.cells.size() : 0;
        // The hint makes appending a row cheap. A row that exists comes back as it is, and
        // reserving 0 or less than it has changes nothing.
        m_recentRow = {number, &m_rows.try_emplace(m_rows.end(), number)->second};
        m_recentRow.second->cells.reserve(width);
    }
    return *m_recentRow.second;
}

Cell& CellGrid::at(CellAddress address)
{
    Row& row = rowAt(address.row);
    const auto place = std::ranges::lower_bound(row.cells, address.column, {}, &Cell::column);
    if (place != row.cells.end() && place->column == address.column)
        return *place;
    return *row.cells.insert(
        place, {.column = static_cast<std::uint16_t>(address.column), .style = inheritedStyle(&row, address.column)});
}

// The row's own style goes before that of the column. Columns past the end of the list have style
// 0.
std::uint16_t CellGrid::inheritedStyle(const Row* row, int column) const
{
    if (row && row->style)
        return *row->style;
    return column < std::ssize(m_columnStyles) ? m_columnStyles[static_cast<std::size_t>(column)] : 0;
}

// Gives the style that at would give a new cell there, without making the cell.
int CellGrid::styleAt(CellAddress address) const
{
    if (const Cell* cell = find(address))
        return cell->style;
    const auto row = m_rows.find(address.row);
    return inheritedStyle(row == m_rows.end() ? nullptr : &row->second, address.column);
}

void CellGrid::set(CellAddress address, Content content)
{
    Cell& cell = at(address);
    cell.content = content;
    // With B2:C3 merged, a text set in C3 takes the area apart, but one set in B2, or an empty
    // content in C3, leaves it whole. The reference stays good through unmerge, since the cells of
    // the area all exist and none is inserted.
    if (content.kind != Content::Kind::Empty && cell.mergeArea != Cell::kNotMerged &&
        m_mergeAreas[static_cast<std::size_t>(cell.mergeArea)]->first != address)
        unmerge(cell);
}

Content CellGrid::addFormula(std::string formula)
{
    m_formulas.push_back(std::move(formula));
    return {Content::Kind::Formula, static_cast<int>(m_formulas.size()) - 1};
}

Content CellGrid::adopt(const CellGrid& owner, Content content)
{
    using enum Content::Kind;
    const auto index = static_cast<std::size_t>(content.index);
    // Indexes into the formula list mean something only in their own grid, so the entry is copied
    // over. A text's index points into the shared strings and stays as it is.
    if (content.kind == Formula || content.kind == ArrayFormula || content.kind == Error)
        content.index = addFormula(owner.m_formulas[index]).index;
    // Must come straight after the formula's text, because the range is looked up at the next
    // index.
    if (content.kind == ArrayFormula)
        addFormula(owner.m_formulas[index + 1]);
    return content;
}

void CellGrid::rewriteFormulas(const std::function<std::string(std::string_view)>& rewrite)
{
    // The list also holds error names and the ranges of array formulas, so the function gets those
    // as well.
    for (std::string& formula : m_formulas)
        formula = rewrite(formula);
}

void CellGrid::markMerged(const CellRange& range, int mergeArea)
{
    ForEachCell(range, [&](CellAddress address) { at(address).mergeArea = mergeArea; });
}

void CellGrid::merge(const CellRange& range)
{
    // An area that overlaps the range in even one cell is taken apart whole, so no cell belongs to
    // two areas. A range of one cell ends here.
    ForEachCell(range, [&](CellAddress address) { unmerge(at(address)); });
    if (range.first == range.last)
        return;
    markMerged(range, static_cast<int>(m_mergeAreas.size()));
    m_mergeAreas.push_back(range);
}

void CellGrid::unmerge(Cell& cell)
{
    // The slot is emptied and its range handed on in one step; the cells are then marked from that
    // copy.
    if (cell.mergeArea != Cell::kNotMerged)
        markMerged(*std::exchange(m_mergeAreas[static_cast<std::size_t>(cell.mergeArea)], {}), Cell::kNotMerged);
}

std::optional<CellRange> CellGrid::mergeArea(CellAddress address) const
{
    const Cell* cell = find(address);
    if (!cell || cell->mergeArea == Cell::kNotMerged)
        return std::nullopt;
    return m_mergeAreas[static_cast<std::size_t>(cell->mergeArea)];
}

std::optional<double> CellGrid::rowHeight(int row) const
{
    const auto found = m_rows.find(row);
    return found == m_rows.end() ? std::nullopt : found->second.height;
}

void CellGrid::setRowHeight(int row, double height)
{
    rowAt(row).height = height;
    // Keeps growRows from changing the height later.
    rowAt(row).isHeightFixed = true;
}

void CellGrid::growRows(double defaultHeight, const std::function<double(const Cell&, int)>& neededHeight)
{
    for (auto& [number, row] : m_rows) {
        for (const Cell& cell : row.cells) {
            if (row.isHeightFixed || cell.content.kind != Content::Kind::Text)
                continue;
            const CellAddress address(number, cell.column);
            const CellRange area = cell.mergeArea == Cell::kNotMerged ? address : *mergeArea(address);
            // Only the upper left cell of an area shows its text, so hidden cells do not count.
            if (area.first != address || area.last.row != number)
                continue;
            // Compares with what earlier cells of the row have reached, so the tallest wins: with
            // a default of 15 and needs of 12, 30 and 20, the row ends at 30.
            if (const double height = neededHeight(cell, area.last.column); height > row.height.value_or(defaultHeight))
                row.height = height;
        }
    }
}

void CellGrid::deleteRows(RowGap gap)
{
    // The cached row may be among those erased, and the numbers of the rows below are about to
    // change.
    m_recentRow = {};
    auto below = m_rows.erase(m_rows.lower_bound(gap.first), m_rows.upper_bound(gap.last));
    while (below != m_rows.end()) {
        // Rows are renumbered from the top down, so the new number is already free: without rows 5
        // to 7, row 8 becomes 5 before row 9 becomes 6. The node is moved with its cells, not
        // copied.
        auto row = m_rows.extract(below++);
        row.key() -= gap.count();
        m_rows.insert(below, std::move(row));
    }
    for (std::optional<CellRange>& area : m_mergeAreas) {
        const auto rows = area ? gap.remainder(area->first.row, area->last.row) : std::nullopt;
        // Either an old hole or an area whose rows are all gone, cells included, so no cell still
        // points here.
        if (!rows) {
            area.reset();
            continue;
        }
        std::tie(area->first.row, area->last.row) = *rows;
        // An area cut down to one cell is no longer merged. The rows have moved by now, so the new
        // address finds the right cell.
        if (area->first == area->last)
            unmerge(at(area->first));
    }
}

} // namespace xlsx
