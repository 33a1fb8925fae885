/*
 * Exports small product lists to workbooks and compares cells, merges, print area and messages
 * with what the layout asks for. A typical test writes its settings with Configure, adds products,
 * calls WriteBill and reads the bill back through Cells, MergeAt and Names. The product list
 * outlives a bill, so several tests write it again under other settings. Expected cells form one
 * text, with | between columns, ; between rows, strings in quotes and formulas after =.
 */
#include "excel/ExcelSheetSet.h"
#include "excel/SheetCells.h"
#include "frame/PrdCommand.h"
#include "model/Catalogues.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/workbook/Package.h"
#include "tests/excel/BillFixture.h"
#include "tests/model/Frames.h"
#include "tests/support/Panels.h"

#include <filesystem>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class BillBlocks : public BillFixture {
protected:
    // One product for each letter, which is its material.
    void Products(std::wstring_view materials)
    {
        for (const wchar_t material : materials)
            Product(Format(L"A%d", m_products.length() + 1)).ProductDefine.MaterialNM = Format(L"%c", material);
    }

    static CProductProperty Piece(const CString& material, double thickness, int count)
    {
        CProductProperty piece;
        piece.KindName = L"规格板";
        // An empty material stands for that of the product: such a piece is billed as 白麻 below.
        piece.MaterialName = material;
        piece.Thickness = thickness;
        piece.SetCount(count);
        return piece;
    }

    std::string Names() const { return WorkbookPart(LastBill(), "xl/workbook.xml"); }
};

} // namespace

TEST_F(BillBlocks, EachSubtotalSumsFromTheOneBeforeAndRunsEndThere)
{
    Configure("SubtotalBy=材料,箱号\nMergeUsePositionCol=1\nMergeBoxNoCol=1" +
              Block(1, "ProcTitle=UsePosition(P)|StoneCode(C)|L|W|number|BoxNo\nWkProcStartCol=13"));
    // a and A count as one material, so the first subtotal covers A1 and A2. A3 and A4 share
    // material b but differ in box, so they get separate subtotals.
    Products(L"aAbb");
    for (const auto& product : m_products) {
        product->UsePosition = L"东";
        product->PackageNO = product->PartNO == L"A4" ? L"2" : L"1";
    }
    WriteBill();
    // The grand total sums products and subtotals alike and halves the result: (2 + 2 + 1 + 1 + 1
    // + 1) / 2 = 4 pieces.
    EXPECT_EQ(Cells("A1:F9"), "'P'|'C'||||;"
                              "'东'|'A1'|600|400|1|'1';"
                              "|'A2'|600|400|1|;"
                              "||'小计：'||=SUM(E2:E3)|;"
                              "'东'|'A3'|600|400|1|'1';"
                              "||'小计：'||=SUM(E5:E5)|;"
                              "'东'|'A4'|600|400|1|'2';"
                              "||'小计：'||=SUM(E7:E7)|;"
                              "|'合计：'|||=SUM(E2:E8)/2|");
    EXPECT_EQ(MergeAt("A2") + MergeAt("F2") + MergeAt("B9"), "A2:A3F2:F3B9:D9");
    // The closing < pins the end of the print area: without it, $M$9 would also match $M$90.
    EXPECT_THAT(Names(), HasSubstr("!$A$1:$M$9<"));
}

TEST_F(BillBlocks, OneCodeInTwoPlacesIsWrittenInBoth)
{
    Configure(Block());
    Product(L"A1").UsePosition = L"东";
    Product(L"A1").UsePosition = L"西";
    WriteBill();
    EXPECT_EQ(Cells("A2:B3"), "'东'|'A1';'西'|'A1'");
}

TEST_F(BillBlocks, PiecesShowAndArePlacedByTheirOwnValues)
{
    const std::string titles = "ProcTitle=StoneCode|ProcessState|MatCategory|Thickness|number|Note\n";
    Configure(Block(1, titles) + Block(2, titles + "ShapeType=1\nName=线条"));
    CProductProperty& bonded = Product(L"A1");
    bonded.Number = 2;
    // Counts are per product, and Number is 2, so the bill shows 1 * 2, 3 * 2 and, for the pasted
    // strip, 4 * 2. The strip has a kind of its own and goes to the block with ShapeType=1.
    bonded.SubProducts = {Piece(L"黑金沙", 18.5, 1), Piece(L"", 20, 3)};
    bonded.SubProducts[1].Note = L"磨边";
    bonded.WorkProcData.m_Pastes.Add(
        {.m_Thickness = 30, .m_Count = 4, .m_KindNM = L"直线条", .m_KindCD = L"L01", .m_MaterialNM = L"黄金麻"});
    WriteBill();
    EXPECT_EQ(Cells("A2:F3"), "'A1'|'规格板'|'黑金沙'|18.5|2|'磨边;粘接';|'规格板'|'白麻'|20|6|");
    EXPECT_EQ(MergeAt("A2") + MergeAt("F2") + MergeAt("A6"), "A2:A3F2:F3A6:F6");
    EXPECT_EQ(Cells("A8:F8"), "'A1'|'直线条'|'黄金麻'|30|8|'粘接'");
    EXPECT_THAT(Names(), HasSubstr("name=\"线条\""));
    EXPECT_THAT(MessageBoxes(), ElementsAre());

    CProductPropertyPtrList rows;
    m_products.SplitByShapeType(g_ExcelSheetSetList[0], rows);
    EXPECT_EQ(rows.length(), 2);
}

TEST_F(BillBlocks, SplitPasteBlkEndsACodeWherePiecesDiffer)
{
    CProductProperty& bonded = Product(L"A1");
    // Pieces two and three agree, as an empty material is 白麻; the fourth differs from them in kind
    // alone. When split, the code is therefore written in rows 2, 3 and 5, and rows 3 and 4 are
    // merged.
    bonded.SubProducts = {Piece(L"黑金沙", 20, 1), Piece(L"白麻", 20, 1), Piece(L"", 20, 1), Piece(L"白麻", 20, 1)};
    bonded.SubProducts[3].KindName = L"平板";
    Product(L"A2");
    for (const auto& [split, codes, merges] :
         {std::tuple("0", "'A1';;;;'A2'", "A2:A5A2:A5A2:A5"), {"1", "'A1';'A1';;'A1';'A2'", "A3:A4"}}) {
        Configure("SplitPasteBlk=" + std::string(split) + Block(1, "ProcTitle=StoneCode|ProcessState|MatCategory"));
        WriteBill();
        EXPECT_EQ(Cells("A2:A6"), codes) << split;
        EXPECT_EQ(MergeAt("A2") + MergeAt("A3") + MergeAt("A5"), merges) << split;
    }
}

TEST_F(BillBlocks, SubtotalsByPageFollowTheFramesOfTheLabels)
{
    AddFrame({0, 0, 0}, L"2");
    AddFrame({5000, 0, 0}, L"1");
    CProcessStateRecord kind;
    ASSERT_TRUE(g_StateRecList.FindByName(L"平板", kind));
    // By position A1 and A3 lie on page 2 and A2 on page 1. Subtotals follow the order of the
    // rows, so with A2 in between page 2 gets two of them.
    for (const auto& [code, corner] :
         {std::pair(L"A1", AcGePoint2d(100, 100)), {L"A2", {5100, 100}}, {L"A3", {700, 100}}})
        EditLabel(AddPanel(code, corner))->ProductDefine.ItemCD = kind.Code;
    Configure("SubtotalBy=页码" + Block());
    CProductPropertyPtrList products;
    Run([&] { CPrdCommand::GetProductData(products); }, {"ALL", ""});
    // The command wrote the bill without WriteBill, so its path must be picked up before Cells can
    // read it.
    FindBill();
    EXPECT_EQ(Cells("B2:E8"), "'A1'|600|300|1;|'小计：'||=SUM(E2:E2);'A2'|600|300|1;|'小计：'||=SUM(E4:E4);"
                              "'A3'|600|300|1;|'小计：'||=SUM(E6:E6);'合计：'|||=SUM(E2:E7)/2");
}

TEST_F(BillBlocks, ProductsWithoutABlockAreReported)
{
    Configure(Block());
    Product(L"A1");
    Product(L"L7", L"直线条").Number = 2;
    Product(L"X9").ProductDefine.ItemCD.Empty();
    WriteBill();
    // 3件 counts pieces, not codes: two of L7 and one of X9.
    EXPECT_THAT(MessageBoxes(), ElementsAre(AllOf(HasSubstr("3件"), HasSubstr("L7, X9"))));
}

TEST_F(BillBlocks, ProductsInTwoBlocksAreReported)
{
    Configure(Block() + Block(2, "ShapeType=0|1"));
    Product(L"A1");
    Product(L"L7", L"直线条");
    WriteBill();
    EXPECT_THAT(MessageBoxes(), ElementsAre(AllOf(HasSubstr("重复"), testing::EndsWith(": A1"))));
}

TEST_F(BillBlocks, PageTitlesComeAtTheirPeriodAndWrappedRowsCountTowardsIt)
{
    // A1's position is over the word limit, wraps and makes its row three times as high. The title
    // is repeated in row 7, since 7 rows and the 2 extra heights make 9.
    Configure("AddTitileEveryPage=1\nEveryPageRowCount=9\nProductUsepositionMaxWordCount=4" + Block());
    Products(L"aaaaaa");
    m_products.at(0)->UsePosition = L"东立面一层";
    WriteBill();
    EXPECT_EQ(Cells("B2:B9"), "'A1';'A2';'A3';'A4';;'C';'A5';'A6'");
    EXPECT_EQ(ReadRowHeight(CurrentBillSheet(), 2), 3 * ReadRowHeight(CurrentBillSheet(), 3));

    Configure("AddTitileEveryPage=1\nEveryPageRowCount=1" + Block());
    WriteBill();
    EXPECT_EQ(Cells("B6:B7"), "'A5';'A6'");
}

TEST_F(BillBlocks, OddLayoutsLoseNoRow)
{
    Product(L"A1");
    Product(L"L1", L"直线条");
    // Other;200 spans 200 columns, which puts ProductCode in column 1 + 200 + 1 = 202, that is GT.
    // StartRow=1 leaves no row for titles above.
    Configure(Block(1, "ProcTitle=number|Other;200|ProductCode\nStartRow=1"));
    WriteBill();
    EXPECT_EQ(Cells("A1:A3") + Cells("GT1"), "1;=SUM(A1:A1);=SUM(A1:A2)/2'A1'");

    Configure(Block(1, "StartRow=7") + Block(2, "ShapeType=1\nProcTitle=x|ProductCode(C)"));
    WriteBill();
    EXPECT_EQ(Cells("B7:B12"), "'A1';;'合计：';;'C';'L1'");
    EXPECT_THAT(Names(), HasSubstr("!$A$1:$F$14<"));
}

TEST_F(BillBlocks, TheAmountTableFillsItsGroupsAndItsSpareRowsGoInWholePages)
{
    WriteTemplate(m_folder / "data/empty.xltx", R"(<sheetData><row r="100"><c><v>7</v></c></row></sheetData>)");
    Products(L"abca");
    m_products.at(0)->ValidArea = 0.1;
    const auto write = [&](const std::string& keys) {
        Configure(Block(1, keys + "\nIsAmountMat=1\nAmountMatStartRow=50\nAmountMatStratCol=1\nAmountMatEndRow=100\n"
                                  "AmountMatTitle=Index|MatCategory;2|Area|ValidArea|Thickness|x;0|x|Area"));
        WriteBill();
    };
    write("AmountPageRowCount=25");
    EXPECT_EQ(Cells("B50:I51"), "1|'a'||0.48|0.34|25||0.24;3|'c'||0.24|0.24|||");
    // Rows 52 to 100 are spare, 49 in number, and hold one whole page of 25, so the 7 moves up
    // from row 100 to 75.
    EXPECT_EQ(Cells("A75"), "7");
    write("AmountPageRowCount=0");
    EXPECT_EQ(Cells("A100"), "7");
    write("AmountMatStratCol=-1");
    EXPECT_EQ(Cells("A50:B51"), "|;7|");
}

TEST_F(BillBlocks, TheAmountTablesIndexIsEnteredAsTypedSoATextColumnKeepsItAsText)
{
    const std::filesystem::path design = m_folder / "data/empty.xltx";
    // s counts from 0 into cellXfs, so 6 has to be the index of the entry appended below, whose
    // number format 49 is text. Row 51 has no such cell, hence '1' as text but 2 as a number.
    WriteTemplate(design, R"(<sheetData><row r="50"><c r="B50" s="6"/></row></sheetData>)");
    xlsx::Package package(ReadFile(design));
    std::string styles(package.part("xl/styles.xml"));
    styles.replace(styles.find("</cellXfs>"), 0, R"(<xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0"/>)");
    package.setPart("xl/styles.xml", styles);
    WriteFile(design, package.zip());
    Products(L"ab");
    Configure(Block(1, "IsAmountMat=1\nAmountMatStartRow=50\nAmountMatStratCol=1\nAmountMatTitle=Index|MatCategory"));
    WriteBill();
    EXPECT_EQ(Cells("B50:C51"), "'1'|'a';2|'b'");
}

TEST_F(BillBlocks, TheAmountTableAndTheDeletionNeverTouchAWrittenRow)
{
    Products(L"abc");
    const std::string table = "\nIsAmountMat=1\nAmountMatStratCol=1\nAmountMatTitle=MatCategory(M)\nAmountMatEndRow=30";
    const auto column = [&](const std::string& keys, const char* range) {
        Configure(Block(1, keys + table));
        WriteBill();
        return Cells(range);
    };
    // Row 3 already holds a product, so the table moves below the total, titles included.
    EXPECT_EQ(column("AmountMatStartRow=3", "B2:B11"), "'A1';'A2';'A3';;'合计：';;'M';'a';'b';'c'");
    EXPECT_THAT(Names(), HasSubstr("!$A$1:$F$11<"));
    EXPECT_EQ(column("AmountMatStartRow=3\nIsAmountMat=0", "B2:B6"), "'A1';'A2';'A3';;'合计：'");
    EXPECT_EQ(column("AmountMatStartRow=2\nAmountMatStratCol=7", "H2:H4"), "'a';'b';'c'");
    // Here the table stands above the bill. The unused rows are deleted just up to the title in
    // row 19, which lands in row 4, although AmountMatEndRow is 30; the total's formula moves
    // along.
    EXPECT_EQ(column("AmountMatStartRow=1\nStartRow=20", "B1:B7"), "'a';'b';'c';'C';'A1';'A2';'A3'");
    EXPECT_EQ(Cells("E9"), "=SUM(E5:E8)/2");
}

TEST_F(BillBlocks, AnErrorOnTheWaySaysSoAndLeavesNoFile)
{
    Configure(Block());
    CProductProperty& product = Product(L"A1");
    product.Number = product.Multiplier = 200;
    EXPECT_THAT([&] { m_products.ExportExcelSheetReport(); },
                ThrowsMessage<Error>(AllOf(HasSubstr("生产单不完整"), HasSubstr("A1"))));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
}

TEST_F(BillBlocks, RecordsLearnTheirShapeTypeAndBlockFromTheLayout)
{
    Configure(Block() + Block(2, "ShapeType=10"));
    g_ExcelSheetSetList.clear();
    Product(L"A1").KindName = L"实心柱头";
    Product(L"A2").KindName = L"实心柱座";
    Product(L"A3", L"弧板");
    m_products.SetHeadTitleIndex();
    m_products.TempSetShapeType();
    // Blocks depend on the shape type, so they are looked up again after TempSetShapeType. Indexes
    // count from 0, and -1 means that no block takes the record.
    m_products.SetHeadTitleIndex();
    std::vector<int> blocks;
    for (const auto& product : m_products)
        blocks.push_back(product->BillBlockIndex);
    EXPECT_THAT(blocks, ElementsAre(1, 0, -1));
}
