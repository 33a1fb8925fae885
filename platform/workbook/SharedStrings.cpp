/*
 * Builds the table of texts twice over, as plain text for lookup and as finished XML for saving.
 * An index is a place in both, so each new item must be added to the two together.
 */
#include "platform/workbook/SharedStrings.h"

#include "platform/system/Error.h"

#include <fmt/format.h>

namespace xlsx {
namespace {

constexpr int kLongestText = 32'767;

bool IsAllowedInXml(wchar_t character)
{
    if (character < L' ')
        return character == L'\n' || character == L'\t';
    return (character < 0xD800 || character > 0xDFFF) && character != 0xFFFE && character != 0xFFFF;
}

// The format spells what XML cannot hold as "_x0001_", so an underscore that begins such a spelling needs one too.
std::string Encoded(const CString& text)
{
    CString encoded;
    for (int at = 0; at < text.GetLength(); ++at) {
        const wchar_t character = text[at];
        if (character == L'\r' && text[at + 1] == L'\n')
            continue;
        if (!IsAllowedInXml(character) || (character == L'_' && text[at + 1] == L'x' && text[at + 6] == L'_'))
            encoded += Format(L"_x%04X_", character);
        else
            encoded += character;
    }
    return encoded.Utf8();
}

} // namespace

// The runs keep their fonts in the XML, while only their words are joined as plain text. The item
// is not entered for reuse, so add never returns an index from here.
int SharedStrings::addItem(pugi::xml_node item)
{
    std::string plain = item.child_value("t");
    for (const pugi::xml_node run : item.children("r"))
        plain += run.child_value("t");
    m_texts.push_back(CString::FromUtf8(plain));
    m_items += "<si>" + XmlChildrenText(item) + "</si>";
    return size() - 1;
}

int SharedStrings::add(const CString& text)
{
    if (text.GetLength() > kLongestText)
        throw Error(Format(L"文字过长, 单元格容纳不下: %s...", text.Left(20)));
    const auto [entry, isNew] = m_added.try_emplace(text, size());
    if (isNew) {
        // The index was taken from size() before this line made the table longer.
        m_texts.push_back(text);
        m_items += "<si><t xml:space=\"preserve\">";
        // "_x0041_" typed as text is stored as "_x005F_x0041_", and a line end of two characters
        // as a single newline.
        AppendEscaped(m_items, Encoded(text));
        m_items += "</t></si>";
    }
    return entry->second;
}

std::string SharedStrings::xml() const
{
    return fmt::format(R"({}<sst xmlns="{}">{}</sst>)", kDeclaration, kMainNamespace, m_items);
}

} // namespace xlsx
