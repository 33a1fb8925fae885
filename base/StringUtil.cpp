#include "base/StringUtil.h"

#include "platform/system/Parsing.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

using Text = std::wstring_view;

// Never cuts into a number, and leaves both alone when one begins with the other.
void DropCommonHead(Text& a, Text& b)
{
    auto [inA, inB] = std::ranges::mismatch(a, b);
    if (inA == a.end() || inB == b.end())
        return;
    while (inA != a.begin() && IsDigit(inA[-1]))
        --inA;
    const auto head = static_cast<std::size_t>(inA - a.begin());
    a.remove_prefix(head);
    b.remove_prefix(head);
}

// Never cuts into a number either, and leaves both alone when the second is a shorter tail of the first.
void DropCommonTail(Text& a, Text& b)
{
    auto [inA, inB] = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    const bool allOfFirst = inA == a.rend();
    if (allOfFirst ? !IsDigit(a.front()) : inB == b.rend())
        return;
    while (inA != a.rbegin() && IsDigit(inA[-1]))
        --inA;
    const auto tail = static_cast<std::size_t>(inA - a.rbegin());
    a.remove_suffix(tail);
    b.remove_suffix(tail);
}

// The digits before the first "-" or "~", without leading zeros; empty unless they are a number above 0.
Text PositiveNumber(Text text)
{
    text = text.substr(0, text.find_first_of(L"-~"));
    if (!std::ranges::all_of(text, IsDigit))
        return {};
    return text.substr(std::min(text.find_first_not_of(L'0'), text.size()));
}

} // namespace

int CStringUtil::CompareByStrIndex(const CString& first, const CString& second)
{
    Text a = first.View();
    Text b = second.View();
    DropCommonHead(a, b);
    if (!a.empty() && !b.empty())
        DropCommonTail(a, b);
    a = PositiveNumber(a);
    b = PositiveNumber(b);
    if (a.empty() || b.empty())
        return first.Compare(second);
    return std::pair(a.size(), a) < std::pair(b.size(), b) ? -1 : 1;
}

CString CStringUtil::DelDecimalZero(const CString& text)
{
    if (text.Find(L'.') < 0)
        return text;
    const auto last = static_cast<int>(text.View().find_last_not_of(L'0'));
    return text.Left(text[last] == L'.' ? last : last + 1);
}

const wchar_t* CStringUtil::GetNewGUID()
{
    static std::mt19937_64 random = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    // A random GUID of version 4, with its third group in lower case.
    constexpr Text kPattern = L"{XXXXXXXX-XXXX-4xxx-VXXX-XXXXXXXXXXXX}";
    static wchar_t guid[kPattern.size() + 1];
    std::ranges::transform(kPattern, guid, [](wchar_t place) {
        const Text digits = place == L'X'   ? L"0123456789ABCDEF"
                            : place == L'x' ? L"0123456789abcdef"
                            : place == L'V' ? L"89AB"
                                            : L"";
        return digits.empty() ? place : digits[random() & (digits.size() - 1)];
    });
    return guid;
}

int CStringUtil::IsNum(const CString& text)
{
    if (text.IsEmpty())
        return -1;
    if (!std::ranges::all_of(text, [](wchar_t c) { return IsDigit(c) || c == L'.'; }))
        return -2;
    const auto points = std::ranges::count(text, L'.');
    return points > 1 ? -3 : points == 1 ? 0 : 1;
}

void CStringUtil::SplitStr(const CString& text, CStringArray& fields, const CString& separator)
{
    int start = 0;
    for (int found = 0; !separator.IsEmpty() && (found = text.Find(separator, start)) >= 0;) {
        fields.Add(text.Mid(start, found - start));
        start = found + separator.GetLength();
    }
    if (start < text.GetLength())
        fields.Add(text.Mid(start));
}

CStringArray Split(const CString& text, const CString& separator)
{
    CStringArray fields;
    CStringUtil::SplitStr(text, fields, separator);
    return fields;
}

CString Join(const CStringArray& texts, const CString& separator)
{
    CString joined;
    for (const CString& text : texts)
        joined += &text == texts.data() ? text : separator + text;
    return joined;
}
