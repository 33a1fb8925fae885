/*
 * Checks how the text of product.ini and the options stored in the drawing become the structures
 * that lay out a bill; no bill is written here. Configure replaces the file, a loader or Read
 * takes it in, and the expectations compare the result. Blocks land in the global
 * g_ExcelSheetSetList, so a changed file shows there only after another LoadExcelSheetSets.
 */
#include "base/IniFile.h"
#include "excel/ERPExportSet.h"
#include "excel/ExcelSheetSet.h"
#include "excel/ExportSetIncludeOut.h"
#include "model/Catalogues.h"
#include "model/ExportSet.h"
#include "platform/system/Error.h"
#include "tests/excel/BillFixture.h"

#include <array>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using BillSettings = BillFixture;

TEST_F(BillSettings, TitlesGiveColumns)
{
    // Columns count from 0. UsePosition spans 0 and 1, W;x and H;-3 take none and report -1, area
    // spans 2 and 3, Other is 4 and L is 5, so WkProcStartCol is 6. W and H still keep their
    // places in Titles, which makes area Titles[3].
    Configure("[ExcelSheet2]\nName=unused\n" +
              Block(5,
                    "ProcTitle=UsePosition(部位);2|W;x|H;-3|area(面积,平方米);2|Other|L\nShapeType=9||12\nStartRow=0\n"
                    "AmountMatTitle=Area|Index|AREA"));
    LoadExcelSheetSets(g_ExcelSheetSetList);
    // ExcelSheet2 has nothing but a Name and gives no block.
    ASSERT_EQ(g_ExcelSheetSetList.length(), 1);
    const CExcelSheetSet& block = g_ExcelSheetSetList[0];
    EXPECT_THAT((std::array{block.UsePositionColumn.Last(), block.WColumn.Index, block.HColumn.Index,
                            block.AreaColumn.Index, block.LColumn.Index, block.NumberColumn.Index}),
                ElementsAre(1, -1, -1, 2, 5, -1));
    EXPECT_EQ(block.Titles[3].Caption + block.Titles[3].ExtraText, L"面积平方米");
    EXPECT_EQ(block.GetMergeColCount(L"AREA"), 2);
    EXPECT_THAT((std::array{block.StartRow, block.WkProcStartCol, block.AmountMatGroupCount, block.AmountMatEndRow}),
                ElementsAre(1, 6, 2, -1));
    // The empty entry between 9 and 12 reads as 0 instead of being skipped.
    EXPECT_THAT(block.ShapeType, ElementsAre(9, 0, 12));
    EXPECT_FALSE(block.IsColumnShapes);
}

TEST_F(BillSettings, ABadTitleListNamesSectionAndKey)
{
    // An empty title at either place, a width of 0 for L and a row beyond the 1048576 of a
    // worksheet must each stop the load.
    for (const std::string key : {"ProcTitle=L||W", "ProcTitle=L;0", "AmountMatTitle=|Area", "StartRow=2000000"}) {
        Configure(Block(3, key));
        EXPECT_THAT([] { LoadExcelSheetSets(g_ExcelSheetSetList); },
                    ThrowsMessage<Error>(HasSubstr("[ExcelSheet3] " + key.substr(0, key.find('=')))));
    }
}

TEST_F(BillSettings, TheShippedLayoutPlacesEveryShippedKindOnce)
{
    LoadExcelSheetSets(g_ExcelSheetSetList);
    for (const CProcessStateRecord& kind : g_StateRecList) {
        const auto lists = [&](const CExcelSheetSet& block) { return block.ShapeType.contains(kind.ShapeType); };
        // A count of 0 would drop the kind from the bill, and 2 would print it twice.
        EXPECT_EQ(std::ranges::count_if(g_ExcelSheetSetList, lists), 1) << kind.Name;
    }
}

TEST_F(BillSettings, MissingExportOptionsTakeTheirDefaults)
{
    // A stored 0 is replaced by 80 and by -1 respectively, and the 2 falls back to 0.
    Configure("ProductCodeMaxWordCount=0\nProductUsepositionMaxWordCount=0\nMergeBoxNoCol=2");
    CExportSet set;
    set.Read(1);
    EXPECT_THAT((std::array{set.ProductCodeMaxWordCount, set.ProductUsepositionMaxWordCount, set.MergeBoxNoCol,
                            set.EveryPageRowCount, set.PrdSplitSuitBoxNoType, set.ExportByHeadTitle,
                            set.IsComputeProductBlkWorkProcPay}),
                ElementsAre(80, -1, 0, -1, 2, 1, 1));

    Configure("SubtotalBy=材料");
    // With 0 the stored 材料 is passed over for 箱号; only the read with 1 takes it.
    set.Read(0);
    EXPECT_EQ(set.SubtotalBy, L"箱号");
    set.Read(1);
    EXPECT_EQ(set.SubtotalBy, L"材料");
}

TEST_F(BillSettings, TheDrawingsOwnOptionsAreWrittenBack)
{
    // The flag 2 becomes 0 and a third field is dropped. The number 0.05 gives way to 40.00, while
    // 12.5 is kept and written with two decimals.
    for (const auto& [stored, written] :
         {std::pair(L"", L"0|40.00"), {L"1|0.05", L"1|40.00"}, {L"2|12.5|x", L"0|12.50"}, {L"1", L"1|40.00"}}) {
        Database().setCustomSummaryInfo(L"ExportSet", stored);
        {
            const CExportSetIncludeOut options; // reads them, and writes them back as it goes
        }
        EXPECT_EQ(Database().customSummaryInfo(L"ExportSet"), written);
    }
}

TEST_F(BillSettings, ErpFieldsAreReadByShapeTypeAndTheLastSetIsFound)
{
    Configure("[ERPExportSet]\nShapeType12=Code(编号)||Remark");
    const CIniFile ini(GetProductIniPath());
    CERPExportSetList sets;
    // The bare 12 is not the key's full name, so init returns 0 and leaves a set without titles
    // ahead of the filled one.
    EXPECT_EQ(sets.emplace_back().init(ini, L"12"), 0);
    sets.emplace_back(ini, L"ShapeType12");

    CERPExportSet found;
    EXPECT_EQ(sets.FindByName(L"other", found), 0);
    ASSERT_EQ(sets.FindByShapeType(12, found), 1);
    CString titles;
    for (const CERPTitleSet& title : found.Titles)
        titles += title.Name + L':' + title.Title + L' ';
    EXPECT_EQ(titles, L"Code:编号 : Remark: ");
}
