/*
 * Places formatted text in lines around an attachment point. Each parsed paragraph is cut into
 * glyphs, the glyphs are wrapped into lines, and each line is turned back into pieces, one for
 * each run it touches. Lines are stacked downwards from the top, and only when the total height is
 * known are the pieces shifted to the middle or bottom. Glyphs point into the parsed paragraphs,
 * which must therefore live until the pieces are made.
 */
#include "platform/database/MTextLayout.h"

#include "platform/database/TextMetrics.h"

#include <algorithm>

namespace {

// From one baseline to the next, in text heights: at height 3 and normal spacing the step is 5.
constexpr double kLinePitch = 5.0 / 3;
// The halves of a stack, above the baseline, in their own height.
constexpr double kUpperRise = 0.8;
constexpr double kLowerRise = -0.4;

// The smallest thing that a line holds: one character, or a whole stack.
struct Glyph {
    // Not owned. Place() also compares these addresses to see where a run begins.
    const TextRun* run;
    wchar_t character;
    double width;

    // A hard blank does not count, so no line breaks after it and it keeps its width at the end of
    // a line.
    bool isBlank() const { return character == L' '; }
};

using Line = std::vector<Glyph>;

Line GlyphsOf(const TextParagraph& paragraph)
{
    Line glyphs;
    for (const TextRun& run : paragraph) {
        const double unit = run.format.height * run.format.widthFactor;
        if (run.lower) {
            // A stack is one glyph, as wide as its wider half, so wrapping cannot split it.
            glyphs.push_back({&run, L'\0', std::max(TextWidth(run.text), TextWidth(*run.lower)) * unit});
            continue;
        }
        for (const wchar_t character : run.text)
            glyphs.push_back({&run, character, CharacterWidth(character) * unit});
    }
    return glyphs;
}

bool MayBreakBetween(const Glyph& before, const Glyph& after)
{
    // The blank in this list keeps a row of blanks together at the end of a line, so that the next
    // line starts with the word.
    constexpr std::wstring_view kNeverFirst = L" ，。、；：！？）》";
    return kNeverFirst.find(after.character) == kNeverFirst.npos &&
           (before.isBlank() || IsFullWidth(before.character) || IsFullWidth(after.character));
}

void Wrap(const Line& glyphs, double wrapWidth, std::vector<Line>& lines)
{
    // Rounding in the sum of widths must not wrap a line that fits exactly.
    constexpr double kSlack = 1 + 1e-9;
    auto lineStart = glyphs.begin();
    auto wordStart = lineStart;
    double lineWidth = 0;
    double wordWidth = 0;
    // Without a wrap width the loop is skipped and the paragraph becomes a single line.
    for (auto glyph = glyphs.begin(); wrapWidth > 0 && glyph != glyphs.end(); ++glyph) {
        if (glyph != lineStart && MayBreakBetween(glyph[-1], *glyph)) {
            wordStart = glyph;
            wordWidth = 0;
        }
        lineWidth += glyph->width;
        wordWidth += glyph->width;
        // With unit widths and a limit of 5, "abc def" overflows at the e. The line "abc " is
        // closed, and the next one starts at the d with a width of 2. A blank may hang over the
        // edge, and a word that starts its line has nowhere to break.
        if (lineWidth > wrapWidth * kSlack && !glyph->isBlank() && wordStart != lineStart) {
            lines.emplace_back(lineStart, wordStart);
            lineStart = wordStart;
            lineWidth = wordWidth;
        }
    }
    // An empty paragraph also adds its line, which keeps its height in the layout.
    lines.emplace_back(lineStart, glyphs.end());
}

// Without trailing blanks.
double WidthOf(const Line& line)
{
    double width = 0;
    double inked = 0;
    for (const Glyph& glyph : line) {
        width += glyph.width;
        // Blanks count only once something follows them. Otherwise a hanging blank would push
        // centred and right-aligned lines to the left.
        if (!glyph.isBlank())
            inked = width;
    }
    return inked;
}

double HeightOf(const Line& line, double heightIfEmpty)
{
    double height = line.empty() ? heightIfEmpty : 0;
    for (const Glyph& glyph : line)
        height = std::max(height, glyph.run->format.height);
    return height;
}

void Place(const Line& line, double x, double y, std::vector<MTextPiece>& pieces)
{
    const TextRun* current = nullptr;
    for (const Glyph& glyph : line) {
        const TextRun& run = *glyph.run;
        if (run.lower) {
            if (!run.text.empty())
                pieces.push_back({run.text, run.format, x, y + kUpperRise * run.format.height});
            if (!run.lower->empty())
                pieces.push_back({*run.lower, run.format, x, y + kLowerRise * run.format.height});
        } else {
            // A run that continues from the line above gets a new piece here, since current starts
            // out null for each line.
            if (&run != current)
                pieces.push_back({{}, run.format, x, y});
            pieces.back().text += glyph.character;
        }
        current = &run;
        x += glyph.width;
    }
}

} // namespace

MTextLayout LayOutMText(const CString& contents, const MTextFrame& frame)
{
    const std::vector<TextParagraph> paragraphs = ParseMText(contents, frame.format);
    std::vector<Line> lines;
    for (const TextParagraph& paragraph : paragraphs)
        Wrap(GlyphsOf(paragraph), frame.wrapWidth, lines);

    MTextLayout layout;
    for (const Line& line : lines) {
        // The first line takes up its bare height. Two lines of height 3 at factor 1 add up to 3 +
        // 5 = 8, with baselines at -3 and -8.
        const double pitch = &line == &lines.front() ? 1 : kLinePitch * frame.spacingFactor;
        layout.height += pitch * HeightOf(line, frame.format.height);
        const double width = WidthOf(line);
        layout.width = std::max(layout.width, width);
        Place(line, -frame.across * width, -layout.height, layout.pieces);
    }
    // Has to wait for the full height. In the example above, attachment at the bottom adds 8,
    // which puts the baselines at 5 and 0.
    for (MTextPiece& piece : layout.pieces)
        piece.y += frame.down * layout.height;
    return layout;
}
