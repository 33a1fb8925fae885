/*
 * Cuts a pattern into alternatives once, on construction, and reads them element by element for
 * each text. An element is an escaped character, a bracketed set or a single character.
 * ElementLength decides this both for the splitting at commas and for the matching, so the two
 * agree on where an element ends. Pattern and text are put in capitals before they are compared.
 */
#include "platform/editor/Wildcard.h"

#include "platform/system/Parsing.h"

#include <optional>
#include <tuple>

namespace {

using Text = std::wstring_view;

constexpr wchar_t kEscape = L'`';

// Chinese characters count as letters.
bool IsLetter(wchar_t character)
{
    return (character >= L'A' && character <= L'Z') || character >= 0xC0;
}

// The length of what stands for one character at the head of the pattern.
std::size_t ElementLength(Text pattern)
{
    if (pattern[0] == kEscape && pattern.size() > 1)
        return 2;
    // The search starts at 2, so a set holds at least one character: []A] is the set of ] and A.
    // Without a closing bracket, [ is an ordinary character.
    const std::size_t close = pattern[0] == L'[' ? pattern.find(L']', 2) : Text::npos;
    return close == Text::npos ? 1 : close + 1;
}

bool IsInSet(Text set, wchar_t character)
{
    const bool negated = set.size() > 1 && set[0] == L'~';
    for (std::size_t i = negated; i < set.size(); ++i) {
        // In A-F, low is A and i moves on to F. A hyphen at the end of the set stands for itself.
        const wchar_t low = set[i];
        if (i + 2 < set.size() && set[i + 1] == L'-')
            i += 2;
        if (character >= low && character <= set[i])
            return !negated;
    }
    return negated;
}

bool ElementMatches(Text element, wchar_t character)
{
    if (element.size() > 1)
        return element[0] == kEscape ? element[1] == character
                                     : IsInSet(element.substr(1, element.size() - 2), character);
    switch (element[0]) {
    case L'?':
        return true;
    case L'#':
        return IsDigit(character);
    case L'@':
        return IsLetter(character);
    case L'.':
        return !IsDigit(character) && !IsLetter(character);
    default:
        return element[0] == character;
    }
}

// After a mismatch only the last star needs to take more, so no pattern costs more than its length times the text's.
bool Matches(Text pattern, Text text)
{
    // What follows the last star, and the text it is tried on. For A*B and AXBB, B is tried at
    // XBB, BB and B in turn.
    std::optional<std::pair<Text, Text>> afterStar;
    while (!text.empty()) {
        if (pattern.starts_with(L'*')) {
            pattern.remove_prefix(1);
            afterStar = {pattern, text};
        } else if (!pattern.empty() && ElementMatches(pattern.substr(0, ElementLength(pattern)), text[0])) {
            pattern.remove_prefix(ElementLength(pattern));
            text.remove_prefix(1);
        } else if (afterStar) {
            afterStar->second.remove_prefix(1);
            std::tie(pattern, text) = *afterStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(L'*') == Text::npos;
}

} // namespace

Wildcard::Wildcard(const CString& pattern) : m_alternatives(1)
{
    const CString capitals = pattern.Upper();
    // Going by elements keeps a comma that is escaped or inside a set from splitting. An empty
    // pattern leaves one empty alternative, which matches empty text only.
    for (Text rest = capitals.View(); !rest.empty(); rest.remove_prefix(ElementLength(rest))) {
        if (rest[0] == L',')
            m_alternatives.emplace_back();
        else
            m_alternatives.back() += rest.substr(0, ElementLength(rest));
    }
}

bool Wildcard::matches(const CString& text) const
{
    const CString capitals = text.Upper();
    return std::ranges::any_of(m_alternatives, [&](const CString& alternative) {
        const bool negated = alternative.GetLength() > 1 && alternative[0] == L'~';
        return Matches(alternative.View().substr(negated), capitals.View()) != negated;
    });
}

CString EscapeWildcards(const CString& name)
{
    CString pattern;
    for (const wchar_t character : name) {
        // A hyphen needs no escape: it has a meaning only inside brackets, and those are escaped.
        if (Text(L"*?#@.[]~,`").find(character) != Text::npos)
            pattern += kEscape;
        pattern += character;
    }
    return pattern;
}

CString EscapeWildcards(const CStringArray& names)
{
    CString pattern;
    // Comparing addresses, not testing for an empty pattern, keeps the comma after an empty first
    // name.
    for (const CString& name : names)
        pattern += (&name == names.data() ? L"" : L",") + EscapeWildcards(name);
    return pattern;
}
