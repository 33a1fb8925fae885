// The XML work that the parts of a workbook share.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace xlsx {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The children that an element may have, in the order that the format demands.
using ElementOrder = std::initializer_list<std::string_view>;

// Gives the root. A prefix on the root's own namespace is dropped throughout, so elements are found by plain names.
// Throws Error, naming the part, when the text is not XML or has another root.
pugi::xml_node ParseXml(pugi::xml_document& document, std::string_view text, const std::string& partName,
                        std::string_view rootName);
std::string XmlText(pugi::xml_node node);
std::string XmlChildrenText(pugi::xml_node node);

// The first child of that name, made in its proper place when there is none.
pugi::xml_node EnsureChild(pugi::xml_node parent, const char* name, ElementOrder order);
pugi::xml_attribute EnsureAttribute(pugi::xml_node node, const char* name);
// One more than the largest number in that attribute of the nodes that the path selects, and at least `first`. Throws
// Error with `tooLarge` when that is no int, as only a damaged part can make it.
int NextFreeNumber(pugi::xml_node root, const char* path, const char* attribute, int first, const wchar_t* tooLarge);
// Unlike as_double(), whatever the locale.
double NumberOr(pugi::xml_attribute attribute, double otherwise);
std::string_view LocalName(const char* name);

void AppendEscaped(std::string& xml, std::string_view text);

} // namespace xlsx
