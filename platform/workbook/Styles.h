// The looks of a workbook's cells. The template's own are never altered: a change makes a new one from a copy.
#pragma once

#include "platform/workbook/CellFormat.h"
#include "platform/workbook/Xml.h"

#include <map>
#include <string>
#include <vector>

namespace xlsx {

class Styles {
public:
    // An empty text gives the plain look alone.
    Styles(std::string_view xml, const std::string& partName);

    int size() const { return static_cast<int>(m_formats.size()); }
    // The style that is the given one with the change made.
    int changed(int style, const CellFormat& change);
    CString numberFormat(int style) const;
    bool wraps(int style) const;
    // In points.
    double fontSize(int style) const;
    std::string xml() const { return kDeclaration + XmlText(m_document); }

private:
    int derive(int style, const CellFormat& change);
    int numberFormatId(const CString& code);
    pugi::xml_node fontOf(int style) const;
    int fontId(pugi::xml_node base, const CellFormat& change);
    // The place of the entry in that list of the style sheet, where it is added unless an equal one is there.
    int intern(const char* listName, const std::string& entry);

    pugi::xml_document m_document;
    pugi::xml_node m_root;
    std::vector<pugi::xml_node> m_formats;
    std::map<CellFormat, std::map<int, int>> m_changed;
};

} // namespace xlsx
