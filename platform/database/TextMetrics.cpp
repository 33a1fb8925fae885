#include "platform/database/TextMetrics.h"

#include "platform/system/Parsing.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr double kOrdinaryWidth = 0.62;

constexpr std::array<double, 128> kAsciiWidths = [] {
    std::array<double, 128> widths{};
    widths.fill(kOrdinaryWidth);
    const auto set = [&widths](std::string_view characters, double width) {
        for (const unsigned char character : characters)
            widths[character] = width;
    };
    set("ABCDEFGHKLNOPQRSTUVXYZ&w", 0.72);
    set("MWm%@", 0.94);
    set("Jfrt()[]{}-/\\\"*", 0.4);
    set(" Iijl.,:;!|'`", 0.3);
    return widths;
}();

} // namespace

bool IsFullWidth(wchar_t character)
{
    const auto within = [character](wchar_t first, wchar_t last) { return character >= first && character <= last; };
    return within(0x2460, 0x27BF) || within(0x2E80, 0xD7A3) || within(0xF900, 0xFAFF) || within(0xFE30, 0xFE6F) ||
           within(0xFF00, 0xFF60) || within(0xFFE0, 0xFFE6) || within(0x20000, 0x3FFFF);
}

double CharacterWidth(wchar_t character)
{
    if (static_cast<std::size_t>(character) < kAsciiWidths.size())
        return kAsciiWidths[static_cast<std::size_t>(character)];
    return IsFullWidth(character) ? 1 : kOrdinaryWidth;
}

double TextWidth(std::wstring_view shown)
{
    double width = 0;
    for (const wchar_t character : shown)
        width += CharacterWidth(character);
    return width;
}

wchar_t SignOfTextCode(wchar_t letter)
{
    constexpr std::wstring_view kLetters = L"cCdDpP";
    constexpr std::wstring_view kSigns = L"Ø°±";
    const auto found = kLetters.find(letter);
    return found == kLetters.npos ? L'\0' : kSigns[found / 2];
}

ShownText ResolveTextCodes(const CString& text)
{
    if (text.Find(L'%') < 0 && text[text.GetLength() - 1] != L' ')
        return {text};

    ShownText shown;
    std::wstring characters;
    for (std::wstring_view rest = text.View(); !rest.empty();) {
        const wchar_t code = rest.size() > 2 && rest.starts_with(L"%%") ? rest[2] : L'\0';
        std::size_t used = 3;
        if (code == L'u' || code == L'U') {
            shown.underlined = true;
        } else if (code == L'o' || code == L'O') {
            shown.overlined = true;
        } else if (code == L'%') {
            characters += code;
        } else if (const wchar_t sign = SignOfTextCode(code)) {
            characters += sign;
        } else if (code && rest.size() >= 5 && std::ranges::all_of(rest.substr(2, 3), IsDigit)) {
            characters += static_cast<wchar_t>(std::max<int>(CString(rest.substr(2, 3)).ToInt(), L' '));
            used = 5;
        } else {
            characters += rest.front();
            used = 1;
        }
        rest.remove_prefix(used);
    }
    characters.erase(characters.find_last_not_of(L' ') + 1);
    shown.text = characters;
    return shown;
}
