// A worksheet part: its grid of cells, and around it the template's own XML for columns, views and page set-up.
#pragma once

#include "platform/workbook/CellGrid.h"
#include "platform/workbook/Xml.h"

#include <functional>
#include <string>

namespace xlsx {

using FormulaRewrite = std::function<std::string(std::string_view)>;

class Sheet {
public:
    // The entry is the sheet's element in the workbook's list.
    Sheet(pugi::xml_node entry, std::string partName, std::string_view xml, SharedStrings& strings, int styleCount);
    std::string xml();

    pugi::xml_node entry() const { return m_entry; }
    CString name() const { return CString::FromUtf8(m_entry.attribute("name").value()); }
    const std::string& partName() const { return m_partName; }
    CellGrid& grid() { return m_grid; }
    pugi::xml_node view();

    double defaultRowHeight() const;
    double columnWidth(int column) const;
    void setColumnWidth(int column, double width);
    // In place of everything around its own grid.
    void takeLayoutOf(const Sheet& other);

    // Those of cells, conditional formats and validations.
    void rewriteFormulas(const FormulaRewrite& rewrite);
    // Moves what is on the sheet; formulas are the workbook's business.
    void deleteRows(RowGap gap);

private:
    pugi::xml_node findColumn(int column) const;

    pugi::xml_node m_entry;
    std::string m_partName;
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    CellGrid m_grid;
};

} // namespace xlsx
