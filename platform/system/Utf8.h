// Single characters in UTF-8. CString converts whole texts.
#pragma once

#include <string_view>

// Stands for bytes that are no character.
inline constexpr wchar_t kReplacementCharacter = 0xFFFD;

// Some editors begin a file with it.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

constexpr bool IsScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

constexpr char32_t ScalarValueOf(wchar_t character)
{
    return static_cast<char32_t>(IsScalarValue(static_cast<char32_t>(character)) ? character : kReplacementCharacter);
}

constexpr int Utf8Length(wchar_t character)
{
    const char32_t c = ScalarValueOf(character);
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Gives the end of what it has written.
inline char* EncodeUtf8(wchar_t character, char* out)
{
    static constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    const char32_t c = ScalarValueOf(character);
    const int more = Utf8Length(character) - 1;
    *out++ = static_cast<char>(kLeads[more] | c >> (6 * more));
    for (int shift = 6 * (more - 1); shift >= 0; shift -= 6)
        *out++ = static_cast<char>(0x80 | (c >> shift & 0x3F));
    return out;
}
