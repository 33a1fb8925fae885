/*
 * Turns the raw text of DXF tags into typed values and back. A table built at compile time gives
 * each group code its type; ToItem and ToItems use it to make result buffers, and ToItems joins
 * coordinates into points. DecodeText undoes the escapes of a string, going through a cache for
 * short ones, while EncodeText writes escapes and FittingLength reckons with their worst case.
 * RecordHead walks the start of a record, takes out its application groups and remembers the
 * handle and the owner.
 */
#include "platform/database/DxfValues.h"

#include "platform/system/Encoding.h"
#include "platform/system/Utf8.h"

#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace dxf {
namespace {

constexpr int kHighestCode = 1071;

// Codes outside the ranges stay Text, because the array starts zeroed and Text is the first
// enumerator. So 8 is Text and 62 is Int16; putting another enumerator first would change every
// unlisted code.
constexpr auto kTypes = [] {
    struct Range {
        int first, last;
        ValueType type;
    };
    using enum ValueType;
    constexpr Range kRanges[] = {{10, 59, Real},       {60, 79, Int16},    {90, 99, Int32},     {105, 105, Handle},
                                 {110, 149, Real},     {160, 169, Int64},  {170, 179, Int16},   {210, 239, Real},
                                 {270, 289, Int16},    {290, 299, Bool},   {310, 319, Binary},  {320, 369, Handle},
                                 {370, 389, Int16},    {390, 399, Handle}, {400, 409, Int16},   {420, 429, Int32},
                                 {440, 459, Int32},    {460, 469, Real},   {480, 481, Handle},  {1004, 1004, Binary},
                                 {1005, 1005, Handle}, {1010, 1059, Real}, {1060, 1070, Int16}, {1071, 1071, Int32}};
    std::array<ValueType, kHighestCode + 1> types{};
    for (const Range& range : kRanges) {
        for (int code = range.first; code <= range.last; ++code)
            types[static_cast<std::size_t>(code)] = range.type;
    }
    return types;
}();

std::optional<wchar_t> FourHexDigits(std::wstring_view text)
{
    if (text.size() < 4)
        return std::nullopt;
    const std::string digits = CString(text.substr(0, 4)).Utf8();
    unsigned value = 0;
    // The parser stops at the first character that is no hex digit, so only a stop after exactly
    // four counts: 00E9 gives 0xE9, while 00G9 stops after two and gives nothing.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return end - digits.data() == 4 ? std::optional(static_cast<wchar_t>(value)) : std::nullopt;
}

// \M+nXXXX is a two-byte character of one of five Asian code pages.
CString DecodeMultiByte(wchar_t page, wchar_t bytes)
{
    // The digit in the escape is the position in this list, L'1' for CP932 up to L'5' for GBK, so
    // the order is fixed. DecodeOne checks the range before it calls.
    constexpr const char* kNames[] = {"CP932", "CP950", "CP949", "JOHAB", "GBK"};
    static std::unique_ptr<CodePage> pages[std::size(kNames)];
    const int index = page - L'1';
    // A code page is opened at its first use and kept until the program ends.
    if (!pages[index])
        pages[index] = std::make_unique<CodePage>(kNames[index]);
    return pages[index]->decode(std::string{static_cast<char>(bytes >> 8), static_cast<char>(bytes)});
}

void AppendUtf16Unit(std::wstring& text, wchar_t unit)
{
    // A character beyond FFFF comes as two escapes. The first half is appended as it is, and
    // replaced once the second follows: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A
    // half without its partner stays in the text.
    const bool completesPair = (unit & 0xFC00) == 0xDC00 && !text.empty() && (text.back() & ~0x3FF) == 0xD800;
    if (completesPair)
        text.back() = 0x10000 + ((text.back() & 0x3FF) << 10) + (unit & 0x3FF);
    else
        text += unit;
}

// Appends the first character or escape of `rest`, and gives its length.
std::size_t DecodeOne(std::wstring_view rest, std::wstring& text)
{
    // ^J gives 0x4A - 0x40 = 10, a line feed, and a caret with a space gives the caret itself. A
    // caret before anything else is kept as an ordinary character.
    if (rest[0] == L'^' && rest.size() > 1 && (rest[1] == L' ' || (rest[1] >= L'A' && rest[1] <= L'_'))) {
        text += rest[1] == L' ' ? L'^' : rest[1] - L'@';
        return 2;
    }
    if (rest.starts_with(L"\\U+")) {
        // A unit of zero is refused, so \U+0000 stays readable text and puts no null character
        // into the string.
        if (const auto unit = FourHexDigits(rest.substr(3)); unit && *unit) {
            AppendUtf16Unit(text, *unit);
            return 7;
        }
    }
    if (rest.starts_with(L"\\M+") && rest.size() > 3 && rest[3] >= L'1' && rest[3] <= L'5') {
        if (const auto bytes = FourHexDigits(rest.substr(4))) {
            text += DecodeMultiByte(rest[3], *bytes).View();
            return 8;
        }
    }
    // A malformed escape also ends here: just its backslash is consumed, and decoding goes on with
    // the character after it.
    text += rest[0];
    return 1;
}

CString DecodeUncached(std::string_view raw)
{
    CString plain = CString::FromUtf8(raw);
    // Both kinds of escape begin with one of these two characters, so a text without them needs no
    // second pass.
    if (raw.find_first_of("^\\") == raw.npos)
        return plain;
    std::wstring text;
    // DecodeOne consumes at least one character, which is what ends this loop.
    for (std::wstring_view rest = plain.View(); !rest.empty();)
        rest.remove_prefix(DecodeOne(rest, text));
    return text;
}

ResBuf ToItem(DxfTag& tag)
{
    switch (TypeOfCode(tag.code)) {
    case ValueType::Real:
        return {tag.code, tag.real()};
    case ValueType::Text:
    case ValueType::Handle:
    case ValueType::Binary:
        return {tag.code, tag.text()};
    default:
        // Bool and the integer types are read as a real first, and ResBuf does the conversion to
        // an integer.
        return {tag.code, ResBuf(0, tag.real()).integer()};
    }
}

} // namespace

ValueType TypeOfCode(int code)
{
    return code >= 0 && code <= kHighestCode ? kTypes[static_cast<std::size_t>(code)] : ValueType::Text;
}

bool IsPointCode(int code)
{
    // Narrower than the Real ranges of the table: 20 and 40 are Real too, but begin no point.
    return (code >= 10 && code <= 18) || (code >= 1010 && code <= 1013);
}

CString DecodeText(std::string_view raw)
{
    // Layer names, materials and the like come again and again. Sharing them saves both time and memory.
    struct Recent {
        std::string raw;
        CString text;
    };
    constexpr std::size_t kLongestShared = 64;
    static std::array<Recent, 1024> recent;

    if (raw.empty())
        return {};
    if (raw.size() > kLongestShared)
        return DecodeUncached(raw);
    // Each string has just one slot, and another string that falls on the same one replaces it.
    // The whole raw text is compared, so a shared slot costs a new decoding but cannot give the
    // wrong text.
    Recent& slot = recent[std::hash<std::string_view>()(raw) % recent.size()];
    if (slot.raw != raw) {
        slot.raw = raw;
        slot.text = DecodeUncached(raw);
    }
    return slot.text;
}

char* EncodeText(const CString& text, char* out)
{
    // Returns the end of what was written and adds no terminating zero. The caller provides the
    // room beforehand.
    const std::wstring_view all = text.View();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto c = static_cast<unsigned>(all[i]);
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A lone surrogate, such as a byte of a file name that is no UTF-8, which UTF-8 cannot hold.
            out = std::ranges::copy(Format(L"\\U+%04X", c).Utf8(), out).out;
        } else if (c >= 0x80) {
            out = EncodeUtf8(all[i], out);
        } else if (c < ' ' || c == '^') {
            *out++ = '^';
            *out++ = c == '^' ? ' ' : static_cast<char>(c + '@');
        } else if (c == '\\' && (all.substr(i).starts_with(L"\\U+") || all.substr(i).starts_with(L"\\M+"))) {
            // A backslash that would read as the start of an escape is escaped itself. The seven
            // characters \U+0041 go out as \U+005CU+0041, which DecodeOne turns back into the same
            // seven. Other backslashes go out as they are.
            out = std::ranges::copy(std::string_view("\\U+005C"), out).out;
        } else {
            *out++ = static_cast<char>(c);
        }
    }
    return out;
}

int FittingLength(const CString& text, int start, std::size_t room)
{
    std::size_t used = 0;
    int end = start;
    for (; end < text.GetLength(); ++end) {
        const wchar_t c = text[end];
        const bool isPlain = c >= L' ' && c <= L'~' && c != L'^' && c != L'\\';
        // Beyond FFFF a character may need two escapes, one for each surrogate, hence 14 bytes.
        // With room for 10, ab^c costs 1 + 1 + 7 + 1 and just fits. The result is 0 when the first
        // character is already too long, so a loop over pieces needs room for 14 to be sure of
        // advancing.
        used += isPlain ? 1 : c > 0xFFFF ? 2 * kLongestCharacter : kLongestCharacter;
        if (used > room)
            break;
    }
    return end - start;
}

void AppendTag(std::string& lines, int code, std::string_view value)
{
    const std::string digits = std::to_string(code);
    // Codes are right-aligned to three columns, so 8 gets two spaces and 1071 none. The comparison
    // comes before the subtraction because the sizes are unsigned and would wrap.
    lines.append(digits.size() < 3 ? 3 - digits.size() : 0, ' ').append(digits).append(1, '\n');
    lines.append(value).append(1, '\n');
}

ResBufList ToItems(std::span<DxfTag> tags)
{
    ResBufList items;
    items.reserve(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const int code = tags[i].code;
        // Captures `i` by reference, so after the ++i below it looks at the tag behind the Y.
        const auto nextIs = [&](int wanted) { return i + 1 < tags.size() && tags[i + 1].code == wanted; };
        // A point in the plane stays two numbers, and is written back without a Z.
        const bool isPoint = IsPointCode(code) && nextIs(code + 10) &&
                             (code >= 1000 || (i + 2 < tags.size() && tags[i + 2].code == code + 20));
        // From 1000 up a Y is enough: 1010 and 1020 alone become a point with Z 0, whereas 10 and
        // 20 without a 30 pass here as two reals.
        if (!isPoint) {
            items.push_back(ToItem(tags[i]));
            continue;
        }
        AcGePoint3d point{tags[i].real(), tags[i + 1].real(), 0};
        ++i;
        if (nextIs(code + 20))
            point.z = tags[++i].real();
        items.emplace_back(code, point);
    }
    return items;
}

RecordHead::RecordHead(const DxfInFiler& in)
{
    // XData stands at the end of the record and is cut off, so its tags are not searched.
    const std::span<DxfTag> tags = in.record().first(in.record().size() - in.xdata().size());
    const int handleCode = HandleCodeOf(in.type());
    bool isInHead = true;
    std::string_view group;
    for (DxfTag& tag : tags.subspan(1)) {
        isInHead = isInHead && tag.code != 100;
        // The head ends at the first 100. After that just a missing handle is still looked for;
        // owner and groups are no longer picked up.
        if (!isInHead && handleTag)
            break;
        if (isInHead && (tag.code == 102 || !group.empty())) {
            // The opening 102 names the group until the closing one, so every tag between them is
            // treated by that name, and a 330 in there is not mistaken for the owner.
            group = group.empty() ? tag.raw : group;
            if (group == "{ACAD_REACTORS" && tag.code == 330)
                reactors.push_back(tag.handle());
            else if (group == "{ACAD_XDICTIONARY" && tag.code == 360)
                extensionDictionary = tag.handle();
            else if (group != "{ACAD_REACTORS" && group != "{ACAD_XDICTIONARY")
                AppendTag(otherGroups, tag.code, tag.raw);
            tag.take();
            // The name is cleared only after the tag was copied, so the closing 102 of a foreign
            // group reaches `otherGroups` as well.
            if (tag.code == 102 && !tag.raw.starts_with('{'))
                group = {};
        } else if (tag.code == handleCode && !handleTag) {
            // Points into the filer's record and is no copy. The first match wins, as it does for
            // the owner.
            handleTag = &tag;
            handle = tag.handle();
        } else if (isInHead && tag.code == 330 && !ownerTag) {
            ownerTag = &tag;
            owner = tag.handle();
        }
    }
}

} // namespace dxf
