#include "host/dravik/Field.h"

#include "platform/geometry/Limits.h"
#include "platform/system/Parsing.h"

#include <utility>

namespace Dravik {

namespace {

[[noreturn]] void Refuse(const CString& name, const CString& text, const wchar_t* expected)
{
    throw Error(Format(L"%s 应为%s, 而不是 \"%s\"", name, expected, text));
}

template <class Integer>
void ParseWhole(const CString& name, const CString& text, Integer& value)
{
    const auto number = text.Trimmed().IsEmpty() ? 0 : ParseInteger(text);
    if (!number || !std::in_range<Integer>(*number))
        Refuse(name, text, L"整数");
    value = static_cast<Integer>(*number);
}

} // namespace

void ParseValue(const CString&, const CString& text, CString& value)
{
    value = text;
}

void ParseValue(const CString& name, const CString& text, int& value)
{
    ParseWhole(name, text, value);
}

void ParseValue(const CString& name, const CString& text, std::int64_t& value)
{
    ParseWhole(name, text, value);
}

void ParseValue(const CString& name, const CString& text, double& value)
{
    const auto number = text.Trimmed().IsEmpty() ? 0.0 : ParseNumber(text);
    if (!number)
        Refuse(name, text, L"数字");
    value = *number;
}

void ParseValue(const CString& name, const CString& text, bool& value)
{
    const bool yes = text.EqualsNoCase(L"true") || text == L"1";
    if (!yes && !text.EqualsNoCase(L"false") && text != L"0")
        Refuse(name, text, L" true 或 false");
    value = yes;
}

} // namespace Dravik
