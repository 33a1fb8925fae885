/*
 * Turns the HEADER section into a DrawingHeader and back. Reading splits the tags at group code 9,
 * which names a variable; writing puts the version and the code page ahead of the other variables.
 * Custom properties are kept apart as pairs and put back right after $LASTSAVEDBY. VersionOf()
 * works on the header that was read.
 */
#include "platform/dxf/HeaderSection.h"

#include "platform/database/DxfValues.h"
#include "platform/dxf/Tags.h"

#include <algorithm>

namespace dxf {
namespace {

constexpr const wchar_t* kVersion = L"$ACADVER";
constexpr const wchar_t* kCodePage = L"$DWGCODEPAGE";
constexpr const wchar_t* kLastSavedBy = L"$LASTSAVEDBY";
constexpr const wchar_t* kPropertyKey = L"$CUSTOMPROPERTYTAG";
constexpr const wchar_t* kPropertyValue = L"$CUSTOMPROPERTY";

void WriteVariable(DxfOutFiler& out, const CString& name, const ResBufList& values)
{
    out.text(9, name);
    for (const ResBuf& value : values)
        out.item(value);
}

} // namespace

void ReadHeader(const Section& section, DrawingHeader& header)
{
    std::vector<DxfTag> tags;
    ParseTags(section.head.text, section.head.line, tags);
    std::erase_if(tags, [](const DxfTag& tag) { return tag.code == 0; });
    const auto nextVariable = [&](auto from) { return std::ranges::find(from, tags.end(), 9, &DxfTag::code); };
    for (auto first = nextVariable(tags.begin()); first != tags.end();) {
        // A variable's values reach to the next code 9 or to the end; there may be none.
        const auto last = nextVariable(first + 1);
        const CString name = first->text().Trimmed();
        ResBufList values = ToItems({first + 1, last});
        const CString text = values.empty() ? CString() : values.front().text();
        // A tag opens a pair with an empty value, and the value that follows fills the last pair.
        // A value before the first tag is dropped.
        if (name == kPropertyKey)
            header.customProperties.emplace_back(text, CString());
        else if (name != kPropertyValue)
            header.set(name, std::move(values));
        else if (!header.customProperties.empty())
            header.customProperties.back().second = text;
        first = last;
    }
}

DxfVersion VersionOf(const DrawingHeader& header, bool hasSubclasses)
{
    const ResBuf* name = header.find(kVersion);
    if (!name)
        return hasSubclasses ? DxfVersion::R2000 : DxfVersion::R12;
    const int number = name->text().Trimmed().Mid(2).ToInt();
    using enum DxfVersion;
    // The list must ascend, as the first version not older than the number wins: AC1014 gives
    // R2000, whose number is 1015.
    for (const DxfVersion version : {R12, R2000, R2004, R2007, R2010, R2013, R2018}) {
        if (number <= static_cast<int>(version))
            return version;
    }
    throw Fault{0, Format(L"不支持 DXF 版本 %s，请另存为 R2018 或更早的版本", name->text())};
}

void WriteHeader(const DatabaseState& state, const CString& codePage, DxfOutFiler& out)
{
    // The version and the code page say how to read the rest, so they come first.
    WriteVariable(out, kVersion, {{1, Format(L"AC%d", static_cast<int>(out.version()))}});
    // A copy, so that what is set below does not reach the drawing.
    DrawingHeader header = state.header;
    if (const ResBuf* maintenance = header.find(L"$ACADMAINTVER"))
        WriteVariable(out, L"$ACADMAINTVER", {*maintenance});
    if (!codePage.IsEmpty())
        WriteVariable(out, kCodePage, {{3, codePage}});

    header.set(L"$HANDSEED", {{5, HandleToText(state.nextHandle)}});
    if (out.version() == DxfVersion::R12)
        header.set(L"$HANDLING", {{70, 1}});
    // Other programs look for custom properties only right after this variable.
    if (!header.customProperties.empty() && !header.find(kLastSavedBy))
        header.set(kLastSavedBy, {{1, L""}});

    for (const auto& [name, values] : header.variables()) {
        const bool isObsolete = name == L"$HANDLING" && out.version() > DxfVersion::R12;
        // The three names were dealt with above; here they would come twice, or bring back a code
        // page that was to be left out.
        if (name != kVersion && name != kCodePage && name != L"$ACADMAINTVER" && !isObsolete)
            WriteVariable(out, name, values);
        if (!name.EqualsNoCase(kLastSavedBy))
            continue;
        for (const auto& [key, value] : header.customProperties) {
            WriteVariable(out, kPropertyKey, {{1, key}});
            WriteVariable(out, kPropertyValue, {{1, value}});
        }
    }
}

} // namespace dxf
