// The cells and merged areas of a sheet. A long bill has a million cells, so they are small records in sorted rows and
// become XML only when the file is written.
#pragma once

#include "platform/workbook/CellRange.h"
#include "platform/workbook/Formula.h"
#include "platform/workbook/Xml.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace xlsx {

class SharedStrings;

struct Content {
    enum class Kind : std::uint8_t { Empty, Number, Text, Formula, ArrayFormula, Boolean, Error };

    Kind kind = Kind::Empty;
    int index = 0; // of a text in the shared strings, or of a formula or an error name in its grid
    double number = 0;
};

struct Cell {
    static constexpr int kNotMerged = -1;

    Content content;
    int mergeArea = kNotMerged;
    std::uint16_t column = 0;
    std::uint16_t style = 0;
};

class CellGrid {
public:
    // Reads <cols>, <sheetData> and <mergeCells>. The results that formulas last had are dropped.
    void read(pugi::xml_node worksheet, SharedStrings& strings, int styleCount);
    // The children of <sheetData> and of <mergeCells>.
    void appendRowsXml(std::string& xml) const;
    std::string mergeAreasXml() const;

    const Cell* find(CellAddress address) const;
    // Made when it is missing. The reference holds until the next cell of its row is made.
    Cell& at(CellAddress address);
    int styleAt(CellAddress address) const;
    void takeColumnStylesOf(const CellGrid& other) { m_columnStyles = other.m_columnStyles; }

    // A value in a cell that a merged area hides takes the area apart.
    void set(CellAddress address, Content content);
    Content addFormula(std::string formula);
    // What another grid's cell holds, as a content of this one.
    Content adopt(const CellGrid& owner, Content content);
    void rewriteFormulas(const std::function<std::string(std::string_view)>& rewrite);

    // Changes no value.
    void merge(const CellRange& range);
    void unmerge(Cell& cell);
    std::optional<CellRange> mergeArea(CellAddress address) const;

    std::optional<double> rowHeight(int row) const;
    void setRowHeight(int row, double height);
    // Grows each row whose height is not fixed to what its texts need. The function gets a text cell and the last
    // column that it covers; cells merged over several rows are left out.
    void growRows(double defaultHeight, const std::function<double(const Cell&, int)>& neededHeight);
    void deleteRows(RowGap gap);

private:
    struct Row {
        std::vector<Cell> cells;
        std::optional<double> height;
        bool isHeightFixed = false;
        std::optional<std::uint16_t> style;
        std::string otherAttributes;
    };
    class Reader;

    Row& rowAt(int number);
    std::uint16_t inheritedStyle(const Row* row, int column) const;
    void markMerged(const CellRange& range, int mergeArea);
    void appendContentXml(std::string& xml, const Content& content) const;

    std::map<int, Row> m_rows;
    std::pair<int, Row*> m_recentRow{}; // cells are mostly written row by row
    std::vector<std::uint16_t> m_columnStyles;
    // An array formula takes two places: its text, then the range that it fills.
    std::vector<std::string> m_formulas;
    // Those that were taken apart leave a hole, so that the cells' indexes hold.
    std::vector<std::optional<CellRange>> m_mergeAreas;
};

template <class Visit>
void ForEachCell(const CellRange& range, Visit visit)
{
    for (CellAddress cell = range.first; cell.row <= range.last.row; ++cell.row)
        for (cell.column = range.first.column; cell.column <= range.last.column; ++cell.column)
            visit(cell);
}

} // namespace xlsx
