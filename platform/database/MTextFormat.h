// Reads the contents of an MTEXT: its format codes are applied and removed, leaving paragraphs of evenly formatted
// runs.
#pragma once

#include "platform/system/String.h"

#include <optional>
#include <string>
#include <vector>

struct TextFormat {
    double height = 1;
    double widthFactor = 1;
    double oblique = 0; // radians
    std::optional<int> colorIndex;
    bool underlined = false;
    bool overlined = false;

    bool operator==(const TextFormat&) const = default;
};

struct TextRun {
    TextFormat format;
    std::wstring text;
    // A tolerance or an exponent: `text` is raised, and this stands beneath it.
    std::optional<std::wstring> lower;
};

using TextParagraph = std::vector<TextRun>;

// There is always at least one paragraph. Codes for fonts, tracking, indents and columns are dropped; a fraction reads
// "1/2". Malformed codes never fail.
std::vector<TextParagraph> ParseMText(const CString& contents, const TextFormat& initial);
