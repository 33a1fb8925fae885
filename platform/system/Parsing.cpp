/*
 * Reads a whole trimmed text as one number, or gives nothing.
 */
#include "platform/system/Parsing.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> Parse(const CString& text)
{
    const std::string bytes = text.Trimmed().Utf8();
    const char* const end = bytes.data() + bytes.size();
    // from_chars() takes no leading plus, so it is skipped; "+-5" keeps it and is refused.
    const bool plus = bytes.starts_with('+') && !bytes.starts_with("+-");
    Number value{};
    const auto [stop, error] = std::from_chars(bytes.data() + plus, end, value);
    // "12mm" stops before the end and gives nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<long long> ParseInteger(const CString& text)
{
    return Parse<long long>(text);
}

std::optional<double> ParseReal(const CString& text)
{
    const auto number = Parse<double>(text);
    // from_chars() also accepts "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}
