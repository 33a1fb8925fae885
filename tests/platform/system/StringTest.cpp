/*
 * Pins down how CString copies, cuts, compares, converts and formats text, mostly at the edges:
 * counts out of range, bad UTF-8, numbers with a tail and missing arguments.
 */
#include "platform/system/String.h"

#include <gtest/gtest.h>

#include <climits>

TEST(String, ACopyIsNotChangedByAppendingToTheOriginal)
{
    CString text = L"白麻";
    text += L"A";
    const CString copy = text;
    // Source and target are one string here, so growing it must not lose the text being appended,
    // nor reach the copy.
    text += text;
    EXPECT_EQ(copy, L"白麻A");
    EXPECT_EQ(text, L"白麻A白麻A");
}

TEST(String, CutsAreClampedAndSearchesIgnoreCaseOnlyWhenAsked)
{
    const CString text = L" Ab-ab\u3000";
    // The ideographic space U+3000 is trimmed too, and 99 is cut to the 5 characters left.
    EXPECT_EQ(text.Trimmed().Right(99), L"Ab-ab");
    EXPECT_EQ(text.Mid(99) + text.Left(-1), L"");
    // "Ab" differs in case and stays. The inserted "abab" is not searched again.
    EXPECT_EQ(text.Trimmed().Replaced(L"ab", L"abab"), L"Ab-abab");
    EXPECT_TRUE(CString(L"ByLayer").EqualsNoCase(L"BYLAYER"));
    // By character code "B" (66) would come before "a" (97).
    EXPECT_LT(CString(L"a").CompareNoCase(L"B"), 0);
    EXPECT_GT(CString(L"ab").CompareNoCase(L"A"), 0);
}

TEST(String, Utf8SurvivesAndBadBytesAreMarked)
{
    EXPECT_EQ(CString::FromUtf8("aé石𠀀").Utf8(), "aé石𠀀");
    // The literal is split because "a" would be read as another hex digit. Each bad byte gets its
    // own mark.
    EXPECT_EQ(CString::FromUtf8("\xE7\x9F"
                                "a\xC0\xAF"),
              L"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(String, NumbersAreReadFromTheStart)
{
    // Reading stops at the first character that does not fit: "1e999" is 1 as an integer, but 0 as
    // a real, since it overflows. Too large an integer is clamped.
    const struct {
        const wchar_t* text;
        int integer;
        double real;
    } cases[] = {{L" +12A", 12, 12}, {L"-1.5e2mm", -1, -150}, {L"A12", 0, 0}, {L".5", 0, 0.5},
                 {L"nan", 0, 0},     {L"1e999", 1, 0},        {L"1-2", 1, 1}, {L"99999999999", INT_MAX, 99999999999.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CString(c.text).ToInt(), c.integer) << CString(c.text);
        EXPECT_EQ(CString(c.text).ToDouble(), c.real) << CString(c.text);
    }
}

TEST(String, FormatChecksItsArguments)
{
    EXPECT_EQ(Format(L"%s%d件,%.3f %02X %ld%%", L"共", 3, 0.1236, 10, 1LL << 40), L"共3件,0.124 0A 1099511627776%");
    // Inserted text is not scanned for formats, and a %d without an argument stays as written.
    EXPECT_EQ(Format(L"%s %d 100%", CString(L"%s")), L"%s %d 100%");
}
