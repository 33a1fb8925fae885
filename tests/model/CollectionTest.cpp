/*
 * Checks how labels and code texts in a drawing become a list of product records, and how that
 * list is split, merged, sorted, measured and paged. A test draws panels, texts or frames, builds
 * the list from ids or from a scripted selection, and compares the codes in list order. Changes to
 * the entities come before the list is built, because the records take their values from the
 * drawing at that moment.
 */
#include "model/CodeTexts.h"
#include "model/ProductBindLabel.h"
#include "model/XDataUtil.h"
#include "platform/database/SymbolRecords.h"
#include "tests/model/Frames.h"
#include "tests/model/Records.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Panels.h"

namespace {

class CollectionTest : public EditorFixture {
protected:
    CProductPropertyPtrList SelectAll(int withText)
    {
        CProductPropertyPtrList list;
        // The script answers the selection prompt with ALL and ends it with an empty line. The
        // list is captured by reference, so it is filled once Run returns.
        Run([&] { list.GetProductData(1, nullptr, withText); }, {"ALL", ""});
        return list;
    }

    static AcDbObjectId AddText(const CString& text, const AcGePoint3d& at, const CString& layer = {})
    {
        return Add(std::make_unique<AcDbText>(at, text, AcDbObjectId(), 50), layer);
    }
};

} // namespace

TEST_F(CollectionTest, GivesOneRecordForEachLabelAndSkipsOtherIds)
{
    const AcDbObjectId first = AddPanel(L"A1", {0, 0});
    const CProductPropertyPtrList list({first, AddPanel(L"A2", {600, 0}), AddPanel(L"A3", {1200, 0})});
    // Records do not come in the order of the ids: the first id ends up at position 1, which the
    // checks below rely on.
    ASSERT_EQ(CodesOf(list), L"A2 A1 A3");
    EXPECT_EQ(list.at(1)->LabelId, first);
    EXPECT_EQ(list.at(1)->RegionId, CProductProperty::GetRegionId(first));
    EXPECT_EQ(list.at(1)->MaterialName + list.at(1)->SurfaceName + list.at(1)->KindName, L"白麻光面平板");
    EXPECT_EQ(list.at(0)->UniqueId, L"");
    EXPECT_EQ(list.at(1)->UniqueId.GetLength(), 38);
    EXPECT_NE(list.at(1)->UniqueId, list.at(2)->UniqueId);

    CProductPropertyPtrList others({AddLine({0, 0}, {1, 1}), AddText(L"A4", {}), AcDbObjectId()});
    others.AddTextCode({AddLine({0, 0}, {1, 1}), first});
    EXPECT_EQ(others.length(), 0);
}

TEST_F(CollectionTest, SplitsALabelThatStandsForSeveralNumbers)
{
    const AcDbObjectId id = AddPanel(L"A7", {0, 0});
    EditLabel(id)->LabelCount = 3;
    EXPECT_EQ(CProductPropertyPtrList({id}).at(0)->Number, 3);

    // LabelCount alone gives one record with Number 3. With SplitFlag set, the same label gives
    // three records numbered on from its own code, and merging them brings back Number 3.
    EditLabel(id)->SplitFlag = 1;
    CProductPropertyPtrList list({id});
    EXPECT_EQ(CodesOf(list), L"A8 A9 A7");
    list.Sort({L"编号"}, -1, -1);
    list.NewMergeBlkInfo(0, 1, 1);
    EXPECT_EQ(CodesOf(list), L"A7~9");
    EXPECT_EQ(list.at(0)->Number, 3);
}

TEST_F(CollectionTest, TakesCodeTextsOnlyWhenAskedAndKeepsTheirCodesThroughAMerge)
{
    const AcDbObjectId label = AddPanel(L"A1", {0, 0});
    const AcDbObjectId text = AddText(L"B2", {}, kStoneCodeLayer), onCodeLayer = AddText(L"B5", {}, kLabelLayer);
    AddText(L"东立面图 1", {});
    const std::pair<const wchar_t*, ResBuf> attributes[] = {
        {L"STONE_MAT_CATEGORY", {1000, L"黄金麻"}},
        {L"STONE_THICKNESS", {1040, 19.9}},
        {L"STONE_NO", {1071, 2}},
        {L"REGION_HANDEL", {1005, CProductProperty::GetRegionId(label)}}};
    for (const auto& [name, value] : attributes) {
        // The application name must be registered before extended data can be filed under it.
        CXDataUtil::arxRegApp(name);
        OpenForWrite(text)->setXData({{1001, name}, {1002, L"{"}, value, {1002, L"}"}});
    }

    EXPECT_EQ(CodesOf(SelectAll(0)), L"A1");
    CProductPropertyPtrList list = SelectAll(1);
    list.NewMergeBlkInfo(0, 1, 1);
    ASSERT_EQ(CodesOf(list), L"A1 B2 B5");
    // The filed thickness of 19.9 is cut to 19, not rounded to 20.
    EXPECT_EQ(list.at(1)->ProductDefine, (CProductDefine{.MaterialNM = L"黄金麻", .Thickness = 19}));
    EXPECT_EQ(list.at(1)->RegionId, list.at(0)->RegionId);
    // B2 takes its index from STONE_NO; B5 has no such data and keeps -1.
    EXPECT_EQ(std::tuple(list.at(1)->CodeIndex, list.at(2)->CodeIndex), std::tuple(2, -1));

    AcDbObjectIdArray texts, labels;
    SelectProductCodeTexts(texts, 1);
    CProductPropertyPtrList::GetAllProductNo(labels, 1);
    EXPECT_EQ(texts, AcDbObjectIdArray{onCodeLayer});
    EXPECT_EQ(labels, AcDbObjectIdArray{label});
}

TEST_F(CollectionTest, ANestedPieceCountsOnce)
{
    const AcDbObjectId source = AddPanel(L"A1", {0, 0});
    auto copy = Clone(*Peek<Quillmark>(source));
    copy->centerOn({5000, 0, 0});
    CXDataUtil::SetProductOrgNoId(copy.get(), source);
    const AcDbObjectId outline = AddLine({4700, -150}, {5300, -150}, kNestingLayer);
    // Both links, to the source label and to the outline, must be set before the clone is made, so
    // that the two copies on the slab carry them.
    CXDataUtil::SetTrimImgPlineId(copy.get(), Peek<AcDbEntity>(outline));
    Add(copy->clone(), kNestingLayer);
    Add(std::move(copy), kNestingLayer);

    const CProductPropertyPtrList both = SelectAll(0);
    ASSERT_EQ(both.length(), 1);
    EXPECT_EQ(both.at(0)->LabelId, source);

    CProductPropertyPtrList slabOnly;
    // The window leaves out the source at the origin and takes in both copies, which still give
    // one record because they share a source.
    Run([&] { slabOnly.GetProductData(1, nullptr, 0); }, {"W 4000,-500 6000,500", ""});
    EXPECT_EQ(slabOnly.length(), 1);

    // Without its outline a copy is no piece on the slab, as the yield report has it.
    OpenForWrite(outline)->erase();
    CProductPropertyPtrList withoutOutline;
    Run([&] { withoutOutline.GetProductData(1, nullptr, 0); }, {"W 4000,-500 6000,500", ""});
    EXPECT_EQ(withoutOutline.length(), 0);
    // The message counts products, not copies: two copies of A1 are reported as one.
    EXPECT_THAT(Output(), testing::HasSubstr("1个产品在大板上的轮廓已删除，副本未计入: A1"));

    OpenForWrite(source)->erase();
    AddPanel(L"B1", {0, 0});
    EXPECT_EQ(SelectAll(0).length(), 1) << "the product has been numbered anew";
    EXPECT_THAT(Output(), testing::HasSubstr("副本未计入: A1"));
}

TEST_F(CollectionTest, SumsAreasAndWeightsFromWhatIsFiled)
{
    const AcDbObjectId pair = AddPanel(L"A1", {0, 0}), arcPlate = AddPanel(L"A2", {600, 0});
    EditLabel(pair)->LabelCount = 2;
    {
        const auto label = EditLabel(arcPlate);
        label->ProductDefine.ItemNM = L"弧板";
        label->Qty = 0.5;
        label->ValidArea = 0;
    }
    auto bound = std::make_unique<ProductBindLabel>();
    bound->ValidArea = bound->Qty = 1, bound->Thickness = 10, bound->LabelCount = 1;
    const AcDbObjectIdArray ids{pair, arcPlate, Add(std::move(bound)), AddLine({0, 0}, {1, 1})};

    // The pair gives 2 × 0.18 and the arc plate its Qty of 0.5. The bound label's area of 1 and
    // the line add nothing.
    EXPECT_DOUBLE_EQ(CProductProperty::StatisticsProductArea(ids, 0, 0), 0.36 + 0.5);
    EXPECT_DOUBLE_EQ(CProductProperty::StatisticsProductArea(ids, 1, 1), 0.18);
    // The arc plate's ValidArea is 0, so its 0.5 here can come only from Qty.
    EXPECT_DOUBLE_EQ(CProductProperty::StatisticsProductValidArea(ids, 0), 0.36 + 0.5);
    // Unlike the areas, the weight takes in the bound label: 1 × 10 × 2.8 = 28.
    EXPECT_DOUBLE_EQ(CProductProperty::StatisticsProductWeight(ids, 0), 25.2 + 28);
}

TEST_F(CollectionTest, FindsRowsAndColumnsAlsoOnALockedLayer)
{
    const AcDbObjectIdArray ids{AddPanel(L"A4", {599.95, 300}), AddPanel(L"A1", {0, 0}), AddPanel(L"A3", {0, 300}),
                                AddPanel(L"A2", {600, 0})};
    OpenForWrite<AcDbLayerTableRecord>(Database().clayer())->setIsLocked(true);
    CProductPropertyPtrList list(ids);
    list.GetRowCol();
    ASSERT_EQ(CodesOf(list), L"A1 A3 A2 A4");
    // Rows count from the bottom, and the list runs up each column in turn. A4 stands 0.05 left of
    // A2 and must still share its column.
    EXPECT_EQ(std::tuple(list.at(1)->RowNo, list.at(1)->ColumnNo), std::tuple(2, 1));
    EXPECT_EQ(std::tuple(list.at(2)->RowNo, list.at(2)->ColumnNo), std::tuple(1, 2));

    AcGePoint3d min, max;
    // The panels cover 0,0 to 1200,600. Mode 0 widens that box by 300 on each side, mode 2 by 40,
    // hence 1240,640 below.
    list.GetExtents(0, min, max);
    EXPECT_EQ(min, AcGePoint3d(-300, -300, 0));
    list.GetExtents(2, min, max);
    EXPECT_EQ(max, AcGePoint3d(1240, 640, 0));

    // Mode 1 merges along rows and mode 2 along columns. Consecutive numbers are joined as A1~2,
    // others are listed as A1,A3.
    for (const auto& [groupMode, expected] : {std::pair(1, L"A1~2 A3~4"), {2, L"A1,A3 A2,A4"}}) {
        CProductPropertyPtrList grouped(ids);
        grouped.Sort({L"编号"}, -1, -1);
        grouped.NewMergeBlkInfo(groupMode, 1, 0);
        EXPECT_EQ(CodesOf(grouped), expected);
    }
}

TEST_F(CollectionTest, FramesGivePagesAndPrefixes)
{
    const AcDbObjectId frame = AddFrame({0, 0, 0}, L"2");
    AddText(L"编号前加： “1F-” ", {100, 800, 0});
    AddFrame({1e6, 0, 0}, L"3");
    AddText(L"编号前加2F-", {1e6 + 100, 800, 0});
    // A second, different prefix in the same frame leaves the choice open, so A2 gets none.
    AddText(L"编号前加3F-", {1e6 + 100, 700, 0});
    CProductPropertyPtrList list(
        {AddPanel(L"A1", {100, 100}), AddPanel(L"A2", {1e6 + 100, 100}), AddPanel(L"A3", {1700, 100})});
    list.Sort({L"编号"}, -1, -1);

    // The second pass proves that the prefix is not put on twice.
    for (int pass = 0; pass < 2; ++pass)
        list.GetPageNo(1);
    EXPECT_EQ(CodesOf(list), L"1F-A1 A2 A3");
    EXPECT_EQ(list.at(0)->GetDestCodeIndex(), L"1F-A1");
    EXPECT_EQ(list.at(0)->FrameId, frame);
    // A3 lies outside both frames and gets page 0.
    EXPECT_EQ(std::tuple(list.at(0)->PageNo, list.at(1)->PageNo, list.at(2)->PageNo), std::tuple(2, 3, 0));
}

TEST_F(CollectionTest, SortingByPageFindsThePages)
{
    AddFrame({0, 0, 0}, L"2");
    AddFrame({1e6, 0, 0}, L"1");
    const AcDbObjectIdArray ids{AddPanel(L"A1", {100, 100}), AddPanel(L"A2", {1e6 + 100, 100}),
                                AddPanel(L"A3", {1700, 100})};
    // Sort has to find the pages itself, as GetPageNo is not called here. A3 has no frame, so its
    // page 0 comes before pages 1 and 2.
    for (const wchar_t* key : {L"页码", L"图纸页码"}) {
        CProductPropertyPtrList list(ids);
        list.Sort({key, L"编号"}, -1, -1);
        EXPECT_EQ(CodesOf(list), L"A3 A2 A1") << CString(key);
    }
}
