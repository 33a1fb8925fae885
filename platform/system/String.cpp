#include "platform/system/String.h"

#include "platform/system/Utf8.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include <fmt/printf.h>

namespace {

constexpr std::wstring_view kBlanks = L" \t\r\n\v\f\u3000";

wchar_t ToLower(wchar_t c)
{
    const bool upper = (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    return upper ? c + 0x20 : c;
}

wchar_t ToUpper(wchar_t c)
{
    const bool lower = (c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return lower ? c - 0x20 : c;
}

int Position(std::size_t found)
{
    return found == std::wstring_view::npos ? -1 : static_cast<int>(found);
}

// Decodes the sequence at `at` and steps over it; a bad sequence costs one byte.
wchar_t DecodeUtf8(std::string_view bytes, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    if (lead < 0x80)
        return lead;
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || at + more > bytes.size())
        return kReplacementCharacter;
    char32_t value = lead & (0x3FU >> more);
    for (const char byte : bytes.substr(at, more)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacementCharacter;
        value = value << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[more] || !IsScalarValue(value))
        return kReplacementCharacter;
    at += more;
    return static_cast<wchar_t>(value);
}

// The ASCII characters at the start of the text that can belong to a decimal number, without a leading plus.
std::string LeadingNumber(std::wstring_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.starts_with(L'+') && !text.starts_with(L"+-"))
        text.remove_prefix(1);
    text = text.substr(0, text.find_first_not_of(L"0123456789+-.eE"));
    return {text.begin(), text.end()};
}

CString Convert(std::wstring_view flags, wchar_t conversion, const FormatArgument& argument)
{
    if (conversion == L's')
        return argument.text;
    if (conversion == L'c')
        return CString() + static_cast<wchar_t>(argument.integer);
    const std::string format = '%' + std::string(flags.begin(), flags.end());
    if (conversion == L'f' || conversion == L'g' || conversion == L'e')
        return CString::FromUtf8(fmt::sprintf(format + static_cast<char>(conversion), argument.real));
    if (conversion == L'd' && flags.empty())
        return CString::FromUtf8(std::to_string(argument.integer));
    return CString::FromUtf8(fmt::sprintf(format + "ll" + static_cast<char>(conversion), argument.integer));
}

} // namespace

CString::Block* CString::Allocate(std::size_t capacity)
{
    if (capacity >= INT_MAX)
        throw std::length_error("text too long");
    void* memory = ::operator new(sizeof(Block) + (capacity + 1) * sizeof(wchar_t));
    return new (memory) Block{1, 0, static_cast<int>(capacity)};
}

CString::CString(std::wstring_view text)
{
    Append(text);
}

CString& CString::Append(std::wstring_view tail)
{
    if (tail.empty())
        return *this;
    const std::wstring_view head = View();
    const std::size_t length = head.size() + tail.size();
    CString outgrown; // The tail may lie in our own block, so that block lives until the copy is done.
    if (!m_block || m_block->references > 1 || length > static_cast<std::size_t>(m_block->capacity)) {
        Block* grown = Allocate(length + head.size() / 2);
        std::ranges::copy(head, grown->characters());
        outgrown.m_block = std::exchange(m_block, grown);
    }
    *std::ranges::copy(tail, m_block->characters() + head.size()).out = L'\0';
    m_block->length = static_cast<int>(length);
    return *this;
}

CString CString::FromUtf8(std::string_view bytes)
{
    CString text;
    if (bytes.empty())
        return text;
    text.m_block = Allocate(bytes.size());
    wchar_t* characters = text.m_block->characters();
    int length = 0;
    for (std::size_t at = 0; at < bytes.size();)
        characters[length++] = DecodeUtf8(bytes, at);
    characters[length] = L'\0';
    text.m_block->length = length;
    return text;
}

std::string CString::Utf8() const
{
    std::size_t size = 0;
    for (const wchar_t character : *this)
        size += Utf8Length(character);

    std::string bytes(size, '\0');
    char* next = bytes.data();
    for (const wchar_t character : *this)
        next = EncodeUtf8(character, next);
    return bytes;
}

int CString::CompareNoCase(const CString& other) const
{
    if (m_block == other.m_block)
        return 0;
    const auto [mine, theirs] = std::ranges::mismatch(*this, other, {}, ToLower, ToLower);
    if (mine == end() || theirs == other.end())
        return GetLength() - other.GetLength();
    return ToLower(*mine) < ToLower(*theirs) ? -1 : 1;
}

int CString::Find(const CString& text, int start) const
{
    return Position(View().find(text.View(), static_cast<std::size_t>(std::max(start, 0))));
}

int CString::Find(wchar_t character, int start) const
{
    return Position(View().find(character, static_cast<std::size_t>(std::max(start, 0))));
}

int CString::ReverseFind(wchar_t character) const
{
    return Position(View().rfind(character));
}

CString CString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int start, int count) const
{
    start = std::clamp(start, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - start);
    if (count == GetLength())
        return *this;
    return View().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

CString CString::Trimmed() const
{
    const int first = Position(View().find_first_not_of(kBlanks));
    return first < 0 ? CString() : Mid(first, Position(View().find_last_not_of(kBlanks)) - first + 1);
}

CString CString::Upper() const
{
    std::wstring text(View());
    std::ranges::transform(text, text.begin(), ToUpper);
    return text;
}

CString CString::Lower() const
{
    std::wstring text(View());
    std::ranges::transform(text, text.begin(), ToLower);
    return text;
}

CString CString::Replaced(const CString& from, const CString& to) const
{
    if (from.IsEmpty())
        return *this;
    CString result;
    int done = 0;
    for (int found = Find(from); found >= 0; found = Find(from, done)) {
        result += Mid(done, found - done) + to;
        done = found + from.GetLength();
    }
    return done == 0 ? *this : std::move(result) + Mid(done);
}

int CString::ToInt() const
{
    return static_cast<int>(std::clamp<long long>(ToInt64(), INT_MIN, INT_MAX));
}

long long CString::ToInt64() const
{
    return std::strtoll(LeadingNumber(View()).c_str(), nullptr, 10);
}

double CString::ToDouble() const
{
    const std::string number = LeadingNumber(View());
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    return stream << text.Utf8();
}

std::size_t NoCaseHash::operator()(const CString& text) const
{
    std::size_t hash = 0xCBF29CE484222325; // FNV-1a
    for (const wchar_t character : text)
        hash = (hash ^ static_cast<std::size_t>(ToLower(character))) * 0x100000001B3;
    return hash;
}

CString FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
{
    CString result;
    const FormatArgument* next = arguments.begin();
    for (std::size_t percent = format.find(L'%'); percent != format.npos; percent = format.find(L'%')) {
        const std::size_t last = format.find_first_not_of(L"0123456789.+-l", percent + 1);
        if (last == format.npos)
            break;
        const std::wstring_view flags = format.substr(percent + 1, last - percent - 1);
        if (format[last] == L'%' && flags.empty())
            result += format.substr(0, last);
        else if (next != arguments.end() && std::wstring_view(L"dxXcfges").find(format[last]) != format.npos)
            result += format.substr(0, percent) + Convert(flags.substr(0, flags.find(L'l')), format[last], *next++);
        else
            result += format.substr(0, last + 1);
        format.remove_prefix(last + 1);
    }
    return std::move(result) + format;
}
