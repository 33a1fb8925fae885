// The zip file around a workbook: its parts, their content types, and the relationships that lead from one to another.
#pragma once

#include "platform/workbook/Xml.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace xlsx {

// Part names have no leading "/". The package itself is the part "".
class Package {
public:
    struct Relationship {
        std::string id;
        std::string kind; // the last word of its type: "worksheet", "styles"
        std::string target;
    };

    // Throws Error when the bytes are no sound package.
    explicit Package(std::string_view zipBytes);
    std::string zip() const;

    // Empty when there is no such part.
    std::string_view part(const std::string& name) const;
    void setPart(const std::string& name, std::string bytes) { m_parts[name] = std::move(bytes); }
    // The kind is that of a spreadsheet part: "sheet.main", "worksheet", "styles".
    void setContentType(const std::string& name, const std::string& kind);

    std::vector<Relationship> relationships(const std::string& source) const;
    // The first target of that kind; empty when there is none.
    std::string related(const std::string& source, std::string_view kind) const;
    // A new, empty part near the source, named after the stem.
    Relationship addRelated(const std::string& source, const std::string& kind, const std::string& stem);
    void removeRelated(const std::string& source, std::string_view kind);

    // Parses a part, hands its root to the function, and stores it again.
    template <class Edit>
    void edit(const std::string& name, std::string_view rootName, Edit change)
    {
        pugi::xml_document document;
        change(ParseXml(document, part(name), name, rootName));
        setPart(name, kDeclaration + XmlText(document));
    }

private:
    std::map<std::string, std::string> m_parts;
};

} // namespace xlsx
