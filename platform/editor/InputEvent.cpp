/*
 * Translates one written line into an input event. ParseInputLine trims it and drops comments,
 * ParseAnswer recognises points, ALL and selection boxes, and ParseAction handles the words that
 * begin with "@". What fits no form becomes plain text, whereas a malformed action throws.
 */
#include "platform/editor/InputEvent.h"

#include "platform/editor/Arguments.h"
#include "platform/system/Error.h"
#include "platform/system/Parsing.h"

#include <limits>

namespace {

using Kind = InputEvent::Kind;

int ControlId(const CString& word)
{
    const auto id = ParseInteger(word);
    // The range check keeps the cast below from losing digits.
    if (!id || *id < 0 || *id > std::numeric_limits<int>::max())
        throw Error(Format(L"“%s”不是控件编号", word));
    return static_cast<int>(*id);
}

int ButtonId(const CString& word)
{
    return word.EqualsNoCase(L"OK") ? 1 : word.EqualsNoCase(L"Cancel") ? 2 : ControlId(word);
}

InputEvent DialogAction(const CString& rest)
{
    InputEvent event{Kind::Dialog};
    for (const CString& word : SplitWords(rest)) {
        // Checked at the start of each word, so anything after the button is an error, even
        // another control.
        if (event.button)
            throw Error(L"@dialog 的按钮只能有一个，而且要写在最后");
        // Only the first equals sign divides: "5=a=b" sets control 5 to "a=b". "@dialog 5=30 OK"
        // gives control 5 the text "30" and the button 1.
        if (const int equals = word.Find(L'='); equals >= 0)
            event.controls.emplace_back(ControlId(word.Left(equals)), word.Mid(equals + 1));
        else
            event.button = ButtonId(word);
    }
    return event;
}

InputEvent ParseAction(const CString& name, const CString& rest)
{
    // Throws when the condition fails, so the code after a call can count on it, as the use of
    // *point below does.
    const auto require = [&](bool given, const wchar_t* usage) {
        if (!given)
            throw Error(Format(L"写法应为：%s%s", name, usage));
    };

    if (name == L"@enter" || name == L"@esc") {
        require(rest.IsEmpty(), L"");
        return {name == L"@esc" ? Kind::Cancel : Kind::Enter};
    }
    if (name == L"@shift" || name == L"@dblclick") {
        const auto point = ParsePoint(rest);
        require(point.has_value(), L" x,y");
        const bool shift = name == L"@shift";
        return {.kind = shift ? Kind::Click : Kind::DoubleClick, .point = *point, .shift = shift};
    }
    if (name == L"@files" || name == L"@screenshot") {
        require(!rest.IsEmpty(), L" 文件名");
        // Several names are split into words, but a screenshot takes the whole rest as one name,
        // blanks included.
        if (name == L"@files")
            return {.kind = Kind::Files, .files = SplitWords(rest)};
        return {.kind = Kind::Screenshot, .files = {Unquoted(rest)}};
    }
    if (name == L"@dialog")
        return DialogAction(rest);
    throw Error(Format(L"未知的操作“%s”", name));
}

InputEvent ParseAnswer(const CString& text)
{
    if (text.IsEmpty())
        return {Kind::Enter};
    if (const auto point = ParsePoint(text))
        return {.kind = Kind::Click, .point = *point};
    if (text.EqualsNoCase(L"ALL"))
        return {Kind::All};

    const auto [word, rest] = SplitFirstWord(text);
    if (word.StartsWith(L"@"))
        return ParseAction(word.Lower(), rest);
    // "W 0,0 10,10" is a window. Without two valid points the line falls through to plain text, so
    // that a lone "C" can still be a keyword.
    if (const bool window = word.EqualsNoCase(L"W"); window || word.EqualsNoCase(L"C")) {
        const auto [first, second] = SplitFirstWord(rest);
        const auto point = ParsePoint(first), corner = ParsePoint(second);
        if (point && corner)
            return {.kind = window ? Kind::Window : Kind::Crossing, .point = *point, .corner = *corner};
    }
    return {Kind::Text};
}

} // namespace

std::optional<InputEvent> ParseInputLine(const CString& line)
{
    // A line of blanks becomes empty here, and therefore Enter.
    const CString text = line.Trimmed();
    if (text.StartsWith(L";"))
        return {};
    InputEvent event = ParseAnswer(text);
    // Set here for all kinds, because ParseAnswer leaves it empty.
    event.text = text;
    return event;
}
