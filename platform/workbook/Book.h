// A workbook as it is held between its template and its file: the package, the tables that its sheets share, and
// whatever concerns more than one sheet.
#pragma once

#include "platform/workbook/Package.h"
#include "platform/workbook/SharedStrings.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/Styles.h"

#include <memory>
#include <string>
#include <vector>

namespace xlsx {

class Book {
public:
    // Throws Error when the bytes are no sound workbook.
    explicit Book(std::string_view zipBytes);
    std::string zip();

    Styles& styles() { return m_styles; }
    SharedStrings& strings() { return m_strings; }
    // In the order of their tabs.
    const std::vector<std::unique_ptr<Sheet>>& sheets() const { return m_sheets; }

    Sheet& addSheetAfter(const Sheet& previous);
    void rename(Sheet& sheet, const CString& wanted);
    void activate(const Sheet& sheet);
    void setPrintArea(const Sheet& sheet, const CellRange& range);
    void deleteRows(Sheet& sheet, RowGap gap);

private:
    // Made when the template has none.
    std::string requiredPart(const std::string& kind);
    void readSheets();
    CString freeSheetName(const CString& wanted, pugi::xml_node entry) const;
    void rewriteNamesAndCharts(const FormulaRewrite& rewrite);
    void movePictures(const Sheet& sheet, RowGap gap);
    void moveTables(const Sheet& sheet, RowGap gap);

    Package m_package;
    std::string m_partName;
    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::string m_stylesPart;
    std::string m_stringsPart;
    Styles m_styles;
    SharedStrings m_strings;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
};

} // namespace xlsx
