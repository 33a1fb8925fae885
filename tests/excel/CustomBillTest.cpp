/*
 * Checks the custom bill, its page notes and the cell helpers by reading back what they leave in
 * sheets and products. Most of the bill's expectations are formulas, because a row has to multiply
 * the cells it shows and not finished numbers. Products are set up in m_products first, Write then
 * exports them and finds the new file, and only after that do Cells and MergeAt read the right
 * bill.
 */
#include "excel/SheetCells.h"
#include "excel/WorkbookOutput.h"
#include "platform/system/Error.h"
#include "tests/excel/BillFixture.h"
#include "tests/model/Frames.h"
#include "tests/support/Panels.h"

namespace {

class CustomBill : public BillFixture {
protected:
    // The export picks its own file, so FindBill must follow before any cell is read.
    void Write()
    {
        Run([&] { m_products.ExportExcelCustom(); });
        FindBill();
    }
};

} // namespace

// A product's own row comes first and its pasted pieces follow, with their counts multiplied by
// the product's: 3 strips on 2 pieces give 6. The second piece names no material and takes 白麻 from
// its product; its area is arc length by height, F4*H4. The arc's 785.5 has no cell of its own, so
// it stands in the formula as a number.
TEST_F(CustomBill, EveryKindOfRowMultipliesItsOwnSizes)
{
    CProductProperty& pasted = Product(L"001");
    pasted.UsePosition = L"=east";
    pasted.Number = 2;
    pasted.WorkProcData.m_Pastes = {
        {.m_Length = 600, .m_Width = 50, .m_Thickness = 20, .m_Count = 3, .m_MaterialNM = L"黑金沙"},
        {.m_ProcessFlag = 1, .m_Length = 90, .m_ArcLength = 100, .m_Height = 40, .m_Thickness = 20}};
    CProductProperty& arc = Product(L"A2", L"弧板");
    arc.UsePosition = L"=EAST";
    arc.OuterRadius = 1000;
    arc.ChordLength = 765;
    arc.ArcLength = 785.5;
    arc.ArcHeight = 900;
    CProductProperty& bonded = Product(L"A3");
    // The copy is made before Number becomes 5, so the 5 in the bill comes from the outer product.
    bonded.SubProducts = {bonded};
    bonded.Number = 5;
    Write();

    EXPECT_EQ(Cells("A2:M6"), "'=east'|'001'|'平板'|'白麻'|'光面'|600|400||25|2|=ROUND(F2*G2/1000000,3)*J2||'001';"
                              "||'平板'|'黑金沙'|'光面'|600|50||20|6|=ROUND(F3*G3/1000000,3)*J3||'粘接';"
                              "||'弧板'|'白麻'|'光面'|100|90|40|20|2|=ROUND(F4*H4/1000000,3)*J4||'粘接';"
                              "|'A2'|'弧板'|'白麻'|'光面'|1000|765|900|25|1|=ROUND(785.5*H5/1000000,3)*J5||;"
                              "|'A3'|'平板'|'白麻'|'光面'|600|400||25|5|=ROUND(F6*G6/1000000,3)*J6||");
    EXPECT_EQ(Cells("G7:K7"), "'本单合计：'|||=SUM(J2:J6)|=SUM(K2:K6)");
    // Positions merge without regard to case, so =east and =EAST share A2:A5, while the code
    // covers just its product and two pieces.
    EXPECT_EQ(MergeAt("A2") + MergeAt("B2") + Cells("P4:P5"), "A2:A5B2:B4'粘接';");
}

TEST_F(CustomBill, ProcessedLengthsComeFromTheSizeAndCountCells)
{
    CProductProperty& product = Product(L"A1");
    product.Number = 2;
    // Each index has two columns from R on, so index 50 lies at 18 + 2 * 50 = 118, which is DN.
    // Marked edges become a formula of the size cells; the piece with m_Straight 0 uses its own
    // length, 750 * 2 / 1000 = 1.5.
    product.WorkProcData.m_Dists = {{.m_DrawIndex = 0, .m_Bottom = 1, .m_Top = 1, .m_Left = 1, .m_Right = 1},
                                    {.m_DrawIndex = 1, .m_Bottom = 1, .m_Top = 1, .m_Left = 1},
                                    {.m_DrawIndex = 2, .m_Right = 1},
                                    {.m_DrawIndex = 50, .m_Length = 750, .m_Straight = 0, .m_Top = 1},
                                    {.m_DrawIndex = -1}};
    Write();
    EXPECT_EQ(Cells("R2:V2") + ' ' + Cells("DN2"), "=(F2+G2)*2/1000*J2||=(F2*2+G2)/1000*J2||=G2/1000*J2 1.5");
}

TEST_F(CustomBill, AnErrorOnTheWaySaysSoAndLeavesNoFile)
{
    // By the same spacing index 9000 would need column 18018, past the 16384 of a worksheet.
    Product(L"A1").WorkProcData.m_Dists = {{.m_DrawIndex = 9000, .m_Length = 750}};
    EXPECT_THAT([&] { m_products.ExportExcelCustom(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("生产单不完整")));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
}

TEST_F(CustomBill, PageNumbersGoIntoTheNotes)
{
    CProductProperty& product = Product(L"A1");
    product.SubProducts.emplace_back();
    product.Note = L"A-01";
    product.PageNo = 3;
    const CProductProperty& onNoPage = Product(L"A2");
    m_products.ExportPageNo2DrawNo();
    EXPECT_EQ(product.Note + L' ' + product.SubProducts[0].Note + onNoPage.Note, L"A-01,P3 P3");

    AddFrame({0, 0, 0}, L"2");
    // This panel has no PageNo set, so its page comes from the frame numbered 2 in the drawing.
    CProductPropertyPtrList framed({AddPanel(L"A3", {100, 100})});
    framed.ExportPageNo2DrawNo();
    EXPECT_EQ(framed.at(0)->Note, L"P2");
}

TEST_F(CustomBill, CellsReadAsTheyAreShown)
{
    Worksheet sheet = NewWorkbook(L"empty.xlt").sheet(0);
    // Decimal formats show three places whatever they ask for, a scientific format shows the plain
    // number, and dates lose their leading zeros.
    const std::tuple<double, const wchar_t*, const wchar_t*> cases[] = {
        {0.125, L"0.00%", L"12.500%"},    {3, L"General", L"3"},          {2.5, L"0.00;[Red]0.00", L"2.500"},
        {1234.5, L"0.00E+00", L"1234.5"}, {2.5, L"$#,##0.00", L"$2.500"}, {45351, L"yyyy-mm-dd", L"2024-2-29"}};
    for (const auto& [number, format, text] : cases) {
        SetRangeValue(sheet, L"C3", number);
        SetCellNumberFormatLocal(sheet, 3, L"C", format);
        EXPECT_EQ(GetSheetCellText(sheet, 3, 3), text);
    }
    MergeCellRange(sheet, 3, 4, L"C", L"D");
    // Row 3, column 3 counted from B2 is D4, which lies in the merged cells and reads the date
    // left in C3 by the last case.
    EXPECT_EQ(GetRangeCellText(sheet, CellRange::Parse("B2:E9"), 3, 3), L"2024-2-29");

    SetCellValue(sheet, 6, L"C", 1, true);
    // C6 is emptied but C3 keeps its date, so the block does not reach up to row 3.
    ClearRangeBlock(sheet, 6, L"A", 3, L"F");
    EXPECT_EQ(GetSheetCellText(sheet, 3, 3) + GetSheetCellText(sheet, 6, 3), L"2024-2-29");
}
