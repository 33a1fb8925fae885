// The wide string of the whole system. A product record holds some seventy texts, most of them empty or shared with
// thousands of other records, so a CString is one pointer and a copy only counts a reference.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Positions and lengths are ints, and a search gives -1 for "not found". Out-of-range cuts are clamped.
// Copies share their characters without a lock: keep a text and its copies on one thread.
class CString {
public:
    CString() noexcept = default;
    CString(const wchar_t* text) : CString(text ? std::wstring_view(text) : std::wstring_view()) {}
    CString(const std::wstring& text) : CString(std::wstring_view(text)) {}
    CString(std::wstring_view text);
    CString(const CString& other) noexcept : m_block(other.m_block)
    {
        if (m_block)
            ++m_block->references;
    }
    CString(CString&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    CString& operator=(CString other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~CString()
    {
        if (m_block && --m_block->references == 0)
            ::operator delete(m_block);
    }

    // Bytes that are not UTF-8 become U+FFFD.
    static CString FromUtf8(std::string_view bytes);
    std::string Utf8() const;

    int GetLength() const { return m_block ? m_block->length : 0; }
    bool IsEmpty() const { return GetLength() == 0; }
    const wchar_t* GetString() const { return m_block ? m_block->characters() : kNoCharacters; }
    std::wstring_view View() const { return {GetString(), static_cast<std::size_t>(GetLength())}; }
    const wchar_t* begin() const { return GetString(); }
    const wchar_t* end() const { return GetString() + GetLength(); }
    // Gives NUL outside the text.
    wchar_t operator[](int index) const { return index >= 0 && index < GetLength() ? GetString()[index] : L'\0'; }

    // Ordinal; negative, zero or positive. Case is folded for ASCII and Latin-1 letters, whatever the locale.
    int Compare(const CString& other) const { return m_block == other.m_block ? 0 : View().compare(other.View()); }
    int CompareNoCase(const CString& other) const;
    bool EqualsNoCase(const CString& other) const
    {
        return m_block == other.m_block || (GetLength() == other.GetLength() && CompareNoCase(other) == 0);
    }
    bool StartsWith(const CString& head) const { return View().starts_with(head.View()); }
    bool EndsWith(const CString& tail) const { return View().ends_with(tail.View()); }
    bool Contains(const CString& text) const { return Find(text) >= 0; }

    int Find(const CString& text, int start = 0) const;
    int Find(wchar_t character, int start = 0) const;
    int ReverseFind(wchar_t character) const;

    [[nodiscard]] CString Left(int count) const { return Mid(0, count); }
    [[nodiscard]] CString Right(int count) const;
    [[nodiscard]] CString Mid(int start) const { return Mid(start, GetLength()); }
    [[nodiscard]] CString Mid(int start, int count) const;
    // Without white space, the ideographic blank included, at either end.
    [[nodiscard]] CString Trimmed() const;
    [[nodiscard]] CString Upper() const;
    [[nodiscard]] CString Lower() const;
    [[nodiscard]] CString Replaced(const CString& from, const CString& to) const;

    // The number that the text begins with, after blanks; 0 when there is none. Integers saturate.
    int ToInt() const;
    long long ToInt64() const;
    double ToDouble() const;

    void Empty() { *this = CString(); }
    CString& operator+=(const CString& tail) { return Append(tail.View()); }
    CString& operator+=(wchar_t character) { return Append({&character, 1}); }

    friend CString operator+(CString head, const CString& tail) { return std::move(head += tail); }
    friend CString operator+(CString head, wchar_t tail) { return std::move(head += tail); }
    friend bool operator==(const CString& a, const CString& b)
    {
        return a.m_block == b.m_block || a.View() == b.View();
    }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.View() == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
    // Writes UTF-8.
    friend std::ostream& operator<<(std::ostream& stream, const CString& text);

private:
    // The characters and a closing NUL follow the block in one allocation.
    struct Block {
        int references;
        int length;
        int capacity;
        wchar_t* characters() { return reinterpret_cast<wchar_t*>(this + 1); }
    };

    // Not a literal, which may lie elsewhere each time that it is evaluated: begin() and end() must agree.
    static constexpr wchar_t kNoCharacters[1] = {};

    static Block* Allocate(std::size_t capacity);
    CString& Append(std::wstring_view tail);

    Block* m_block = nullptr;
};

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& text) const { return std::hash<std::wstring_view>()(text.View()); }
};

// For maps keyed by names: std::unordered_map<CString, T, NoCaseHash, NoCaseEqual>.
struct NoCaseHash {
    std::size_t operator()(const CString& text) const;
};
struct NoCaseEqual {
    bool operator()(const CString& a, const CString& b) const { return a.EqualsNoCase(b); }
};

// One argument of Format.
struct FormatArgument {
    FormatArgument(std::integral auto value) : integer(static_cast<long long>(value)), real(static_cast<double>(value))
    {
    }
    FormatArgument(double value) : real(value) {}
    FormatArgument(const CString& value) : text(value.View()) {}
    FormatArgument(const wchar_t* value) : text(value ? value : L"") {}

    long long integer = 0;
    double real = 0;
    std::wstring_view text;
};

CString FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

// printf with checked arguments and no locale: %d, %x, %X and %c take any integer at its full width, %f, %g and %e any
// number, %s a wide text. A conversion without an argument is left as it stands.
template <class... Arguments>
CString Format(std::wstring_view format, const Arguments&... arguments)
{
    return FormatList(format, {FormatArgument(arguments)...});
}
