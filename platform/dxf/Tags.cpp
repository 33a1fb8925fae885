/*
 * Cuts a DXF text into pairs of group code and value, and reads the numbers among them.
 * TagScanner::next() takes two lines per tag through takeLine(), which also keeps the line count
 * that Faults report. ParseTags() runs the scanner to the end and checks each numeric value for
 * form, wholeness and range by the type of its code. Texts, handles and binary data pass through
 * unchecked.
 */
#include "platform/dxf/Tags.h"

#include "platform/database/DxfValues.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace dxf {
namespace {

constexpr int kHighestCode = 9999;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

CString Excerpt(std::string_view text)
{
    constexpr int kLongest = 30;
    CString shown;
    // A UTF-8 character takes at most 4 bytes, so 120 bytes are enough for 30 characters, and a
    // huge value is not decoded in full. Control characters would upset the message and become
    // question marks.
    for (const wchar_t c : CString::FromUtf8(text.substr(0, 4 * kLongest)).Left(kLongest))
        shown += c < L' ' ? L'?' : c;
    return shown;
}

// Plain decimals of up to 15 digits, as nearly all are, are exactly a quotient of two doubles.
std::optional<double> ParseShortDecimal(std::string_view text)
{
    constexpr std::size_t kLongest = 15;
    if (text.size() > kLongest)
        return std::nullopt;
    const bool isNegative = text.starts_with('-');
    // The divisor stays 0 until the point is met, which also exposes a second point. "-12.5" gives
    // digits 125 and divisor 10, hence -12.5. Both numbers stay below 2^53 and are exact as
    // doubles, so just the one division rounds.
    std::int64_t digits = 0, divisor = 0;
    bool hasDigit = false;
    for (const char c : text.substr(isNegative)) {
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            divisor *= 10;
            hasDigit = true;
        } else if (c == '.' && divisor == 0) {
            divisor = 1;
        } else {
            return std::nullopt;
        }
    }
    const double value = static_cast<double>(digits) / static_cast<double>(divisor ? divisor : 1);
    return hasDigit ? std::optional(isNegative ? -value : value) : std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text)
{
    if (const auto value = ParseShortDecimal(text))
        return value;
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports the same error for numbers too large and too small, and leaves `value` at
    // 0. A minus sign after the first character means a negative exponent, so 1e-400 is read as 0
    // while 1e400 is refused.
    const bool isTiny = error == std::errc::result_out_of_range && text.find('-', 1) != text.npos;
    // The whole text must be used up, so "12abc" fails. The last test catches "inf" and "nan",
    // which from_chars accepts.
    if (end != text.data() + text.size() || (error != std::errc() && !isTiny) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsNumeric(ValueType type)
{
    return type != ValueType::Text && type != ValueType::Handle && type != ValueType::Binary;
}

// Whether a field of that code can hold the number. Some programs write flags and colours without a sign, so an integer
// may reach the top of its unsigned kind too.
bool Fits(int code, ValueType type, double number)
{
    constexpr int kFirstByteCode = 280, kLastByteCode = 289;
    const bool isByte = type == ValueType::Bool || (code >= kFirstByteCode && code <= kLastByteCode);
    const int bits = isByte ? 8 : type == ValueType::Int16 ? 16 : type == ValueType::Int32 ? 32 : 64;
    // For 16 bits the limit is 65536, which admits -32768 to 65535. For a byte it admits -128 to
    // 255.
    const double limit = std::ldexp(1.0, bits);
    return type == ValueType::Real || (number >= -limit / 2 && number < limit);
}

} // namespace

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TagScanner::takeLine()
{
    // Lines are so short that a plain loop beats a library search.
    std::size_t length = 0;
    while (length < m_rest.size() && m_rest[length] != '\n')
        ++length;
    const std::string_view line(m_rest.data(), length);
    // Removes the line break as well, if there is one. A carriage return stays in the line, so
    // callers trim where it matters.
    m_rest.remove_prefix(length + (length < m_rest.size()));
    ++m_nextLine;
    return line;
}

bool TagScanner::next()
{
    do {
        m_start = m_rest.data();
        const std::string_view digits = Trimmed(takeLine());
        // An empty line ends the text if nothing but blanks follows. With more behind it, it is a
        // bad group code.
        if (digits.empty() && m_rest.find_first_not_of(" \t\r\n\x1a") == m_rest.npos)
            return false;
        m_code = digits.empty() ? kHighestCode + 1 : 0;
        // A character that is no digit sets the code to 10000, and that or a number above 9999
        // stops the loop, so a long row of digits cannot overflow.
        for (std::size_t i = 0; i < digits.size() && m_code <= kHighestCode; ++i)
            m_code = digits[i] >= '0' && digits[i] <= '9' ? m_code * 10 + (digits[i] - '0') : kHighestCode + 1;
        if (m_code > kHighestCode)
            throw Fault{m_nextLine - 1, Format(L"“%s”不是组码", Excerpt(digits))};
        if (m_rest.empty())
            throw Fault{m_nextLine - 1, L"文件不完整：组码之后没有值"};
        m_value = takeLine();
    } while (m_code == kCommentCode);
    // A value of code 0 is a record type and gets compared. In other values blanks may be part of
    // the text and stay.
    if (m_code == 0)
        m_value = Trimmed(m_value);
    return true;
}

void ParseTags(std::string_view text, long firstLine, std::vector<DxfTag>& tags)
{
    for (TagScanner scanner(text, firstLine); scanner.next();) {
        // The tag is added before its number is checked, so after a Fault `tags` still holds the
        // tag at fault.
        DxfTag& tag = tags.emplace_back(DxfTag{.code = scanner.code(), .raw = scanner.value()});
        if (!IsNumeric(TypeOfCode(tag.code)))
            continue;
        const ValueType type = TypeOfCode(tag.code);
        const auto number = ParseNumber(Trimmed(tag.raw));
        if (!number)
            throw Fault{scanner.line() + 1, Format(L"组码 %d 的值“%s”不是有限的数", tag.code, Excerpt(tag.raw))};
        // Others read an integer only up to an exponent.
        const bool hasExponent = tag.raw.find_first_of("eE") != std::string_view::npos;
        // "7" and "7.0" pass as integers, while "7.5" and "1e2" do not.
        if (type != ValueType::Real && (*number != std::trunc(*number) || hasExponent))
            throw Fault{scanner.line() + 1, Format(L"组码 %d 的值“%s”不是整数", tag.code, Excerpt(tag.raw))};
        if (!Fits(tag.code, type, *number))
            throw Fault{scanner.line() + 1, Format(L"组码 %d 的值“%s”超出其范围", tag.code, Excerpt(tag.raw))};
        tag.number = *number;
    }
}

} // namespace dxf
