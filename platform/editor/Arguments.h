// The rest of a command's line: words separated by blanks, with "..." around what holds blanks.
#pragma once

#include "platform/geometry/Point.h"

#include <optional>
#include <utility>

// Without the quotes; "" inside them is one quote. Throws Error when a quote is left open.
CStringArray SplitWords(const CString& text);

// The first word and the rest, trimmed; quotes mean nothing.
std::pair<CString, CString> SplitFirstWord(const CString& line);
// A path that is the rest of a line needs no quotes, but may have them.
CString Unquoted(const CString& text);

// The key=value words in their order. Throws Error for a word that is none.
std::vector<std::pair<CString, CString>> ParseArguments(const CString& text);

// The whole text as "x,y" or "x,y,z", or nothing.
std::optional<AcGePoint3d> ParsePoint(const CString& text);
