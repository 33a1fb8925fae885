/*
 * Passes formulas and addresses as text through the workbook's formula functions and compares the
 * text that comes back. Rows count from 1 and columns from 0. Unreadable addresses throw an Error,
 * while IsWellFormed only answers false.
 */
#include "platform/workbook/Formula.h"

#include "platform/system/Error.h"

#include <gtest/gtest.h>

using namespace xlsx;

TEST(CellAddress, SpellsAndReadsEveryColumn)
{
    EXPECT_EQ(CellAddress(12, 1).text(), "B12");
    EXPECT_EQ(CellAddress(1, L"aa").text(), "AA1");
    EXPECT_EQ(ColumnLetters(kLastSheetColumn), "XFD");
    for (int column = 0; column <= kLastSheetColumn; ++column)
        ASSERT_EQ(ColumnOfLetters(ColumnLetters(column)), column);
    // XFE and row 1048577 lie one past the last column and row; the last number overflows an int.
    for (const char* wrong : {"", "A", "7", "A0", "XFE1", "A1048577", "A1x", "A99999999999"})
        EXPECT_THROW(CellAddress::Parse(wrong), Error) << wrong;
}

TEST(Formula, ConvertsR1C1)
{
    const CellAddress home = CellAddress::Parse("K10");
    EXPECT_EQ(FromR1C1("SUM(R[-8]C:R[-1]C)/2", home), "SUM(K2:K9)/2");
    // K has index 10, so C[-5] is 5, which is F. R2C3 has no brackets and becomes absolute.
    EXPECT_EQ(FromR1C1("ROUND(RC[-5]*RC[-4]/1000000,3)*R2C3&\"RC\"", home), "ROUND(F10*G10/1000000,3)*$C$2&\"RC\"");
    EXPECT_THROW(FromR1C1("R[-10]C", home), Error);
}

TEST(Formula, FollowsDeletedRows)
{
    // Rows 5 to 7 go. A range that loses one end shrinks to what remains: A6:B9 now starts at old
    // row 8, which became 5.
    const std::pair<const char*, const char*> cases[] = {
        {"A4+A8+$B$9", "A4+A5+$B$6"},
        {"SUM(A1:A6)+SUM(A6:B9)+SUM(A1:A20)", "SUM(A1:A4)+SUM(A5:B6)+SUM(A1:A17)"},
        {"A5+SUM(A5:A7)", "#REF!+SUM(#REF!)"},
        {"LOG10(A10)&\"A10\"\"A10\"", "LOG10(A7)&\"A10\"\"A10\""},
        {"Other!A10+'a b'!A10+'A B'!$9:$10+[1]Other!A10", "Other!A10+'a b'!A7+'A B'!$6:$7+[1]Other!A10"},
        {"SUM(C:C)*1.5E10+rate10+007", "SUM(C:C)*1.5E10+rate10+007"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(WithoutRows(before, {5, 7}, L"a b", true), after);
    // With false, a bare A10 belongs to another sheet and stays.
    EXPECT_EQ(WithoutRows("A10+Bill!A10", {5, 7}, L"Bill", false), "A10+Bill!A7");
}

TEST(Formula, FollowsARenamedSheet)
{
    EXPECT_EQ(WithSheetRenamed("old!A1+'Old'!#REF!+Old!rate+[1]Old!A1+Older!A1&\"Old!A1\"", L"Old", L"新"),
              "'新'!A1+'新'!#REF!+'新'!rate+[1]Old!A1+Older!A1&\"Old!A1\"");
}

TEST(Formula, RefusesWhatASpreadsheetWouldCallDamage)
{
    for (const char* sound : {"1", "-A1", "IF(A1=\")\",1,2)", "'it''s'!A1"})
        EXPECT_TRUE(IsWellFormed(sound)) << sound;
    // A1)+(2 has equal numbers of both parentheses, so counting them is not enough.
    for (const char* broken : {"", "SUM(A1", "A1)+(2", "A1*", "==1", "\"open", "1\x01"})
        EXPECT_FALSE(IsWellFormed(broken)) << broken;
}
