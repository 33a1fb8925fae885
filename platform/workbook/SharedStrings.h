// The texts of a workbook. Cells hold an index into this table, so a name that fills a column is kept once.
#pragma once

#include "platform/system/String.h"
#include "platform/workbook/Xml.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace xlsx {

class SharedStrings {
public:
    // A string of the template, with the fonts of its runs.
    int addItem(pugi::xml_node item);
    // Throws Error for a text that is too long for a cell.
    int add(const CString& text);

    int size() const { return static_cast<int>(m_texts.size()); }
    const CString& text(int index) const { return m_texts[static_cast<std::size_t>(index)]; }
    std::string xml() const;

private:
    std::vector<CString> m_texts;
    std::unordered_map<CString, int> m_added;
    std::string m_items;
};

} // namespace xlsx
