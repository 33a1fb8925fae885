// How much room a text takes. The figures are built in, so a drawing measures the same on every machine whatever fonts
// it has; the view fits its glyphs to them. All are in units of the text height, which is the height of a capital.
#pragma once

#include "platform/system/String.h"

// How far descenders reach below the baseline. Only bottom justification counts them; extents do not.
constexpr double kTextDescent = 1.0 / 3;

// Chinese, Japanese and Korean characters and their punctuation, which are as wide as they are high.
bool IsFullWidth(wchar_t character);
double CharacterWidth(wchar_t character);
double TextWidth(std::wstring_view shown);

// A single-line text as it is seen.
struct ShownText {
    CString text;
    bool underlined = false;
    bool overlined = false;
};

// Resolves %%c, %%d, %%p, %%%, %%nnn, %%u and %%o, and drops trailing blanks. A rule that is switched on anywhere runs
// along the whole text.
ShownText ResolveTextCodes(const CString& text);

// The sign that %%c, %%d or %%p stands for; NUL for any other letter.
wchar_t SignOfTextCode(wchar_t letter);
