/*
 * Checks how text codes become the characters shown, and how multi-line contents are cut into
 * placed pieces. The format and wrapping tests flatten a layout into one string through Outline,
 * so that line breaks and changes of format can be compared directly. The last test reads the
 * coordinates themselves.
 */
#include "platform/database/MTextLayout.h"
#include "platform/database/TextMetrics.h"

#include <gtest/gtest.h>

namespace {

// The pieces of a line are joined by "+", the lines by "|".
CString Outline(const CString& contents, double wrapWidth = 0)
{
    CString outline;
    const MTextLayout layout = LayOutMText(contents, {{.height = 10}, wrapWidth});
    for (const MTextPiece& piece : layout.pieces) {
        // The address tells the first piece apart, so the loop must go by reference. A new line is
        // known by x == 0, which holds only while lines start at the attachment point.
        if (&piece != layout.pieces.data())
            outline += piece.x == 0 ? L'|' : L'+';
        outline += piece.text;
    }
    return outline;
}

} // namespace

TEST(TextCodes, AreResolved)
{
    const std::pair<CString, CString> cases[] = {
        {L"%%c20 %%P1 45%%d", L"Ø20 ±1 45°"}, {L"%%uA1%%U  ", L"A1"}, {L"100%%% %%065", L"100% A"},
        {L"5% %%x %%", L"5% %%x %%"},         {L"   ", L""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ResolveTextCodes(text).text, shown);
    EXPECT_TRUE(ResolveTextCodes(L"%%uA").underlined);
    EXPECT_FALSE(ResolveTextCodes(L"%%uA").overlined);
}

TEST(MTextLayout, AppliesAndRemovesFormatCodes)
{
    // A piece ends where the format changes. Heights of 0 and -3 are ignored, so A and B stay in
    // one piece; unmatched braces vanish.
    const std::pair<CString, CString> cases[] = {
        {L"\\A1;{\\fArial|b0|i0;500}+20", L"500+20"},
        {L"\\pxqc;白麻\\P光面", L"白麻|光面"},
        {L"A{\\H2x;\\C1;B}C\\LD\\l", L"A+B+C+D"},
        {L"a\\\\b\\{c\\}%%c", L"a\\b{c}Ø"},
        {L"5m\\S2^;", L"5m+2"},
        {L"20\\S+1^ -2;", L"20++1+-2"},
        {L"1\\S1#2;", L"1\u00A01/2"},
        {L"}}A{{\\H0;\\H-3;B\\", L"AB\\"},
        {L"A\\fnever closed", L"A"},
        {L"", L""},
    };
    for (const auto& [contents, outline] : cases)
        EXPECT_EQ(Outline(contents), outline) << contents;
}

TEST(MTextLayout, WrapsAfterBlanksAndBetweenChineseCharacters)
{
    EXPECT_EQ(Outline(L"东立面白麻光面", 30), L"东立面|白麻光|面");
    // A comma may not start a line, so 面 moves down with it.
    EXPECT_EQ(Outline(L"东立面，白麻", 30), L"东立|面，白|麻");
    EXPECT_EQ(Outline(L"12 34 56", 30), L"12 34 |56");
    EXPECT_EQ(Outline(L"A-1234567 8", 30), L"A-1234567 |8");
}

TEST(MTextLayout, PlacesLinesAroundTheAttachmentPoint)
{
    // Two steps of 50 and a height of 30 make 130; the empty line counts but yields no piece. Half
    // lies above the point, so the first baseline is at 65 - 30 = 35.
    const MTextLayout layout = LayOutMText(L"白麻\\P\\P光", {.format = {.height = 30}, .across = 1, .down = 0.5});
    EXPECT_DOUBLE_EQ(layout.width, 60);
    EXPECT_DOUBLE_EQ(layout.height, 130);
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.pieces[0].x, -60);
    EXPECT_DOUBLE_EQ(layout.pieces[0].y, 35);
    EXPECT_DOUBLE_EQ(layout.pieces[1].x, -30);
    EXPECT_DOUBLE_EQ(layout.pieces[1].y, -65);
}
