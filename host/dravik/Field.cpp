#include "host/dravik/Field.h"

#include "platform/geometry/Limits.h"

#include <charconv>

namespace Dravik {
namespace {

template <class Number>
void ParseNumber(const CString& name, const CString& text, Number& value, const wchar_t* expected)
{
    const CString trimmed = text.Trimmed();
    const std::string digits = trimmed.IsEmpty() ? "0" : trimmed.Mid(trimmed[0] == L'+').Utf8();
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() ||
        (std::is_floating_point_v<Number> && IsAbsurd(number)))
        throw Error(Format(L"%s 应为%s, 而不是 \"%s\"", name, expected, text));
    value = number;
}

} // namespace

void ParseValue(const CString&, const CString& text, CString& value)
{
    value = text;
}

void ParseValue(const CString& name, const CString& text, int& value)
{
    ParseNumber(name, text, value, L"整数");
}

void ParseValue(const CString& name, const CString& text, std::int64_t& value)
{
    ParseNumber(name, text, value, L"整数");
}

void ParseValue(const CString& name, const CString& text, double& value)
{
    ParseNumber(name, text, value, L"数字");
}

void ParseValue(const CString& name, const CString& text, bool& value)
{
    const bool yes = text.EqualsNoCase(L"true") || text == L"1";
    if (!yes && !text.EqualsNoCase(L"false") && text != L"0")
        throw Error(Format(L"%s 应为 true 或 false, 而不是 \"%s\"", name, text));
    value = yes;
}

} // namespace Dravik
