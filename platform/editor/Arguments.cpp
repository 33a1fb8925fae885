/*
 * Takes typed command text apart into words, name and value pairs, points, or a first word and its
 * rest. ParseArguments() builds on SplitWords(), which resolves the quotes, while SplitFirstWord()
 * leaves quotes as typed. Malformed quotes and arguments throw Error, but a text that is no point
 * gives an empty result.
 */
#include "platform/editor/Arguments.h"

#include "platform/geometry/Limits.h"
#include "platform/system/Error.h"

#include <algorithm>
#include <string>

namespace {

bool IsBlank(wchar_t character)
{
    // The last one is the wide space of Chinese text.
    return character == L' ' || character == L'\t' || character == L'\u3000';
}

} // namespace

CStringArray SplitWords(const CString& text)
{
    CStringArray words;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (IsBlank(text[i]))
            continue;
        CString word;
        bool quoted = false;
        // Quotes may begin and end inside a word, and a doubled quote within them stands for one:
        // a="x ""y""" becomes a=x "y". A bare pair of quotes gives an empty word.
        for (; i < text.GetLength() && (quoted || !IsBlank(text[i])); ++i) {
            if (text[i] != L'"')
                word += text[i];
            else if (quoted && text[i + 1] == L'"')
                word += text[++i];
            else
                quoted = !quoted;
        }
        if (quoted)
            throw Error(L"引号没有成对：" + text);
        words.Add(word);
    }
    return words;
}

std::vector<std::pair<CString, CString>> ParseArguments(const CString& text)
{
    std::vector<std::pair<CString, CString>> arguments;
    for (const CString& word : SplitWords(text)) {
        const int equals = word.Find(L'=');
        // Refuses both a missing equals sign (-1) and an empty name (0). The first sign divides
        // the word, so a value may contain more of them.
        if (equals < 1)
            throw Error(Format(L"参数“%s”应写成 名称=值", word));
        arguments.emplace_back(word.Left(equals), word.Mid(equals + 1));
    }
    return arguments;
}

std::optional<AcGePoint3d> ParsePoint(const CString& text)
{
    // A Chinese input method types the wide comma.
    const CString plain = text.Replaced(L"，", L",");
    const int first = plain.Find(L',');
    if (first < 0)
        return {};
    const int second = plain.Find(L',', first + 1);
    const auto x = ParseNumber(plain.Left(first));
    const auto y = ParseNumber(second < 0 ? plain.Mid(first + 1) : plain.Mid(first + 1, second - first - 1));
    // Two coordinates are enough: "1,2" gives z = 0. Text after a second comma must be a number.
    const auto z = second < 0 ? 0.0 : ParseNumber(plain.Mid(second + 1));
    return x && y && z ? std::optional(AcGePoint3d(*x, *y, *z)) : std::nullopt;
}

std::pair<CString, CString> SplitFirstWord(const CString& line)
{
    const CString text = line.Trimmed();
    const int length = static_cast<int>(std::find_if(text.begin(), text.end(), IsBlank) - text.begin());
    return {text.Left(length), text.Mid(length).Trimmed()};
}

CString Unquoted(const CString& text)
{
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = text.GetLength() >= 2 && text.StartsWith(L"\"") && text.EndsWith(L"\"");
    return quoted ? text.Mid(1, text.GetLength() - 2) : text;
}
