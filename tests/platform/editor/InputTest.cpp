/*
 * Turns typed lines into input events, splits key=value arguments, and matches names against
 * wildcard patterns, comparing the results with literals. The tests need no drawing or window,
 * since strings go in and plain values come out. The tables set accepted forms beside near misses,
 * so a rule that becomes looser or stricter shows as a failing row.
 */
#include "platform/editor/Arguments.h"
#include "platform/editor/InputEvent.h"
#include "platform/editor/Wildcard.h"
#include "platform/system/Error.h"

#include <gmock/gmock.h>

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::Pair;

TEST(InputLine, HasTheKindThatItsFormSays)
{
    // A line without @ that nearly fits a shape falls back to Text: W with one corner, a
    // coordinate that is no number, or one as large as 1e15. The full-width comma separates
    // coordinates like the plain one.
    const std::pair<const wchar_t*, Kind> cases[] = {
        {L"", Kind::Enter},           {L" \r", Kind::Enter},
        {L"@Enter", Kind::Enter},     {L"@esc", Kind::Cancel},
        {L"-1.5,+4e7", Kind::Click},  {L"1，2", Kind::Click},
        {L"@shift 1,2", Kind::Click}, {L"@dblclick 1,2", Kind::DoubleClick},
        {L"w 0,0 5,5", Kind::Window}, {L"C 0,0  5,5", Kind::Crossing},
        {L"all", Kind::All},          {L"@screenshot a b.png", Kind::Screenshot},
        {L"30", Kind::Text},          {L"W 0,0", Kind::Text},
        {L"1,nan", Kind::Text},       {L"1,1e15", Kind::Text},
        {L"1,2,3,4", Kind::Text},     {L"TrimProductImg pts=1,2;3,4", Kind::Text},
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(ParseInputLine(line).value().kind, kind) << CString(line);
    // A comment yields no event at all, while an empty line is an Enter.
    EXPECT_FALSE(ParseInputLine(L"  ; a comment"));
}

TEST(InputLine, CarriesItsValues)
{
    // Within quotes a doubled quote stands for one and an equals sign is plain text. The bare 224=
    // still records its control, with an empty value.
    const InputEvent dialog = *ParseInputLine(LR"(@dialog 201=600 223="甲 ""乙"" =" 224= Cancel)");
    EXPECT_THAT(dialog.controls, ElementsAre(Pair(201, L"600"), Pair(223, L"甲 \"乙\" ="), Pair(224, L"")));
    EXPECT_EQ(dialog.button, 2);
    EXPECT_FALSE(ParseInputLine(L"@dialog 290=1")->button);
    EXPECT_THAT(ParseInputLine(LR"(@files a.jpg "b c.jpg")")->files, ElementsAre(L"a.jpg", L"b c.jpg"));
    EXPECT_TRUE(ParseInputLine(L"@shift 1,2")->shift);
    EXPECT_EQ(ParseInputLine(L"W 1,2 3,4")->corner, AcGePoint3d(3, 4, 0));
}

TEST(InputLine, RefusesMalformedActions)
{
    for (const wchar_t* line : {L"@what", L"@enter now", L"@shift", L"@dblclick 1", L"@files", L"@files \"a",
                                L"@screenshot", L"@dialog x=1", L"@dialog OK 201=1", L"@dialog 99999999999"})
        EXPECT_THROW(ParseInputLine(line), Error) << CString(line);
}

TEST(Arguments, AreKeysWithValues)
{
    // The split is at the first equals sign, so f=a=b gives key f and value a=b.
    EXPECT_THAT(ParseArguments(LR"(Position="东 立面"  CodePrefix= f=a=b)"),
                ElementsAre(Pair(L"Position", L"东 立面"), Pair(L"CodePrefix", L""), Pair(L"f", L"a=b")));
    EXPECT_THROW(ParseArguments(L"a=1 b"), Error);
    EXPECT_THROW(ParseArguments(L"=1"), Error);
}

TEST(Wildcard, MatchesWholeNames)
{
    const struct {
        const wchar_t *pattern, *text;
        bool matches;
    } cases[] = {
        {L"LINE,ARC", L"arc", true}, {L"TEXT", L"MTEXT", false}, {L",<>", L"", true},
        {L",<>", L"600", false},     {L"", L"LINE", false},      {L"编号前加*", L"编号前加A", true},
        {L"*A*B", L"AABAB", true},   {L"*A*B", L"ABA", false},   {L"#@.?", L"1石-x", true},
        {L"#", L"#", false},         {L"[a-c,]x", L",X", true},  {L"[~a-c]", L"b", false},
        {L"~TK*", L"TK_H", false},   {L"~TK*", L"A", true},      {L"[a", L"[a", true},
    };
    // An empty alternative matches empty text, so ",<>" accepts "" but not 600. For *A*B on AABAB
    // the second star must stretch past the first B to reach the last one. A comma inside brackets
    // is an ordinary member, and an unclosed bracket stands for itself.
    for (const auto& [pattern, text, matches] : cases)
        EXPECT_EQ(Wildcard(pattern).matches(text), matches) << CString(pattern) << " on " << CString(text);
}

TEST(Wildcard, AnEscapedNameMatchesOnlyItself)
{
    // Several names would match a neighbour if left unescaped: 1#楼 would take 11楼, a.b would take
    // a-b, and [a] would take a.
    const CStringArray names = {L"1#楼", L"11楼", L"a.b", L"a-b", L"*", L"~x", L"[a]", L"a", L"a,b", L"`"};
    for (const CString& name : names) {
        for (const CString& other : names)
            EXPECT_EQ(Wildcard(EscapeWildcards(name)).matches(other), name == other) << name << " on " << other;
        EXPECT_TRUE(Wildcard(EscapeWildcards(names)).matches(name)) << name;
    }
}
