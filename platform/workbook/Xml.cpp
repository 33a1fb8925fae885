#include "platform/workbook/Xml.h"

#include "platform/system/Error.h"

#include <algorithm>
#include <limits>

namespace xlsx {
namespace {

struct StringWriter : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

void DropRootPrefix(pugi::xml_node root)
{
    const std::string_view name = root.name();
    const std::size_t colon = name.find(':');
    if (colon == name.npos)
        return;
    const std::string prefix(name.substr(0, colon));
    EnsureAttribute(root, "xmlns") = root.attribute(("xmlns:" + prefix).c_str()).value();
    root.parent().find_node([&](pugi::xml_node node) {
        if (std::string_view(node.name()).starts_with(prefix + ':'))
            node.set_name(std::string(LocalName(node.name())).c_str());
        return false;
    });
}

} // namespace

pugi::xml_node ParseXml(pugi::xml_document& document, std::string_view text, const std::string& partName,
                        std::string_view rootName)
{
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) ||
        LocalName(document.document_element().name()) != rootName)
        throw Error(CString::FromUtf8(partName) + L" 缺失或已损坏");
    DropRootPrefix(document.document_element());
    return document.document_element();
}

std::string XmlText(pugi::xml_node node)
{
    StringWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.text);
}

std::string XmlChildrenText(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xml_node child : node)
        text += XmlText(child);
    return text;
}

pugi::xml_node EnsureChild(pugi::xml_node parent, const char* name, ElementOrder order)
{
    if (const pugi::xml_node child = parent.child(name))
        return child;
    const auto place = std::ranges::find(order, name);
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling())
        if (std::find(order.begin(), place, child.name()) != place)
            return parent.insert_child_after(name, child);
    return parent.prepend_child(name);
}

pugi::xml_attribute EnsureAttribute(pugi::xml_node node, const char* name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? attribute : node.append_attribute(name);
}

int NextFreeNumber(pugi::xml_node root, const char* path, const char* attribute, int first, const wchar_t* tooLarge)
{
    long long next = first;
    for (const pugi::xpath_node& taken : root.select_nodes(path))
        next = std::max(next, taken.node().attribute(attribute).as_llong() + 1);
    if (next > std::numeric_limits<int>::max())
        throw Error(tooLarge);
    return static_cast<int>(next);
}

double NumberOr(pugi::xml_attribute attribute, double otherwise)
{
    return attribute ? CString::FromUtf8(attribute.value()).ToDouble() : otherwise;
}

std::string_view LocalName(const char* name)
{
    const std::string_view whole = name;
    return whole.substr(whole.find(':') + 1);
}

void AppendEscaped(std::string& xml, std::string_view text)
{
    for (const char character : text) {
        switch (character) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        default:
            xml += character;
        }
    }
}

} // namespace xlsx
