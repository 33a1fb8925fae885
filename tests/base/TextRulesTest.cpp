/*
 * Runs tables of inputs and expected results through the rules for comparing, splitting and
 * recognising texts and for taking product codes apart. The last test pins down the order in which
 * PartitionSort leaves equal elements, which is fixed but not the order they came in. The tests
 * share no state.
 */
#include "base/CodeParts.h"
#include "base/PartitionSort.h"
#include "base/StringUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

TEST(StringUtil, CodesCompareByTheNumberInWhichTheyDiffer)
{
    // Both directions are listed because one does not follow from the other: L"12" against itself
    // gives 1, and L"A01" and L"A1" give 1 either way round. The last case has a number too large
    // for 64 bits.
    const struct {
        const wchar_t *first, *second;
        int forward, backward;
    } cases[] = {
        {L"A2", L"A10", -1, 1},
        {L"A9-1", L"A10-1", -1, 1},
        {L"1-2", L"1-10", -1, 1},
        {L"A1B", L"A10B", -1, 1},
        {L"A-9", L"A-10", -1, 1},
        {L"2楼", L"10楼", -1, 1},
        {L"A2~5", L"A10", -1, 1},
        {L"A1", L"A1", 0, 0},
        {L"12", L"12", 1, 1},
        {L"1A", L"1A", 1, 1},
        {L"A01", L"A1", 1, 1},
        {L"0", L"1", -1, 1},
        {L"A10", L"B2", -1, 1},
        {L"10.5", L"2", -1, 1},
        {L"A1", L"A12", -1, 1},
        {L"", L"1", -1, 1},
        {L"9", L"100000000000000000000", -1, 1},
    };
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(CStringUtil::CompareByStrIndex(c.first, c.second)), c.forward) << CString(c.first);
        EXPECT_EQ(sign(CStringUtil::CompareByStrIndex(c.second, c.first)), c.backward) << CString(c.first);
    }
}

TEST(StringUtil, SplitKeepsEmptyFieldsExceptTheLast)
{
    EXPECT_EQ(Split(L"|a||b|", L"|"), (CStringArray{L"", L"a", L"", L"b"}));
    // The separator counts as a whole, so the single = and | inside a=|b do not split it.
    EXPECT_EQ(Split(L"a=|b=||c", L"=||"), (CStringArray{L"a=|b", L"c"}));
    EXPECT_TRUE(Split(L"", L"|").empty());
    EXPECT_EQ(Join({L"", L"a", L"b"}, L","), L",a,b");
}

TEST(StringUtil, NumberTexts)
{
    // The kinds are 1 for digits alone, 0 with one point, -1 for empty text, -2 for another
    // character, even a minus sign, and -3 for several points. Zeros go only after a point, so 100
    // keeps its own.
    const struct {
        const wchar_t *text, *trimmed;
        int kind;
    } cases[] = {{L"100", L"100", 1},      {L"0.050", L"0.05", 0}, {L"2.000", L"2", 0}, {L".0", L"", 0},
                 {L"1.50a", L"1.50a", -2}, {L"-5", L"-5", -2},     {L"", L"", -1},      {L"1.2.30", L"1.2.3", -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(CStringUtil::DelDecimalZero(c.text), c.trimmed);
        EXPECT_EQ(CStringUtil::IsNum(c.text), c.kind) << CString(c.text);
    }
}

TEST(StringUtil, GuidsDiffer)
{
    const CString first = CStringUtil::GetNewGUID();
    EXPECT_THAT(first.Utf8(),
                testing::MatchesRegex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})"));
    EXPECT_NE(first, CStringUtil::GetNewGUID());
}

TEST(CodeParts, TheLastRunOfDigitsIsTheNumber)
{
    // Leading zeros go to the prefix, so A007B gives A00, 7 and B and can be put together again. A
    // lone zero goes there too. A number above 2147483647 leaves the whole code in the postfix, as
    // if it had no digits, but leading zeros do not count towards that limit.
    const struct {
        const wchar_t *code, *prefix;
        int number;
        const wchar_t* postfix;
    } cases[] = {
        {L"A007B", L"A00", 7, L"B"},
        {L"007", L"", 7, L""},
        {L"ABC", L"", 0, L"ABC"},
        {L"12AB34", L"12AB", 34, L""},
        {L"A0", L"A0", 0, L""},
        {L"1F-100#", L"1F-", 100, L"#"},
        {L"", L"", 0, L""},
        {L"A2147483647", L"A", 2147483647, L""},
        {L"A2147483648", L"", 0, L"A2147483648"},
        {L"A000000000000000000001", L"A00000000000000000000", 1, L""},
    };
    for (const auto& c : cases) {
        const CodeParts parts = SplitProductCode(c.code);
        EXPECT_EQ(std::tie(parts.prefix, parts.number, parts.postfix),
                  std::tuple(CString(c.prefix), c.number, CString(c.postfix)));
    }
}

TEST(PartitionSort, EqualElementsComeOutInOneFixedOrder)
{
    std::vector<int> three{0, 1, 2};
    // A comparison that is always false makes all elements equal, so the result shows the
    // exchanges of the algorithm itself.
    PartitionSort(three, [](int, int) { return false; });
    EXPECT_EQ(three, (std::vector{1, 0, 2}));

    std::vector<int> slow(101);
    std::iota(slow.begin(), slow.end(), 0);
    std::vector<int> quick = slow;
    PartitionSort(slow, [](int, int) { return false; });
    // The shortcut gets no comparison and must still arrive at the same permutation; its bounds
    // are inclusive.
    PartitionSortEqual(quick, 0, 100);
    EXPECT_EQ(quick, slow);

    PartitionSort(slow, std::less());
    EXPECT_TRUE(std::ranges::is_sorted(slow));
}
