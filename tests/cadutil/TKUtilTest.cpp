/*
 * Builds small drawings from block references and texts, then checks how frames are sorted, found,
 * read, inserted and replaced. Sorting and searching call CTKUtil directly, while GetTextByTK and
 * InsertFrame run as scripted commands whose further lines answer the prompts. Results are read
 * from the command output or the drawing, and a frame's page travels in its 当前页 attribute.
 */
#include "cadutil/TKUtil.h"
#include "cadutil/LayerUtil.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Line.h"
#include "platform/database/MText.h"
#include "platform/database/SymbolRecords.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Shapes.h"

using testing::ElementsAre;
using testing::HasSubstr;

class TKUtilTest : public HostFixture {
protected:
    // 4200 by 2970, drawn as its diagonal.
    static std::unique_ptr<AcDbBlockReference> Frame(const AcGePoint2d& corner, const CString& page = {},
                                                     const CString& name = L"TK旧")
    {
        const auto* block = Peek<AcDbBlockTableRecord>(Database().blockTable().ensure(name));
        if (block->entityIds().isEmpty())
            block->appendAcDbEntity(AcDbLine({0, 0, 0}, {4200, 2970, 0}).clone());
        auto frame = std::make_unique<AcDbBlockReference>(To3d(corner), block->objectId());
        // Without a page the frame gets no attribute at all, which is not the same as a blank one;
        // tests of a missing page rely on that.
        if (!page.IsEmpty()) {
            AcDbAttribute& attribute = frame->attributes().emplace_back();
            attribute.setTag(L"当前页");
            attribute.setTextString(page);
            attribute.setPosition(To3d(corner));
        }
        return frame;
    }

    static AcDbObjectId AddText(const AcGePoint2d& at, const CString& text, const CString& layer = {})
    {
        return Add(std::make_unique<AcDbText>(To3d(at), text, AcDbObjectId(), 100), layer);
    }
};

TEST_F(TKUtilTest, OrdersFramesInRowsAndColumns)
{
    // c d
    // a b, with b a little higher than a.
    const AcDbObjectId a = Add(Frame({0, 0})), b = Add(Frame({5000, 500}));
    const AcDbObjectId c = Add(Frame({0, 4000})), d = Add(Frame({5000, 4000}));
    // The array is built afresh in the same shuffled order, so one result cannot help the next. 0
    // and 3 are the first and last index, both included.
    const auto sorted = [&](int order) {
        AcDbObjectIdArray frames{d, a, c, b};
        CTKUtil::QuickSortTKByPosittion(frames, 0, 3, order);
        return frames;
    };
    // Row n is the result for order n, and orders 8 and 9 repeat 0 and 4. In order 0, b follows a
    // in the lower row although it lies 500 higher.
    const AcDbObjectIdArray expected[] = {{a, b, c, d}, {b, a, d, c}, {c, d, a, b}, {d, c, b, a}, {a, c, b, d},
                                          {b, d, a, c}, {c, a, d, b}, {d, b, c, a}, {a, b, c, d}, {a, c, b, d}};
    for (int order = 0; order < 10; ++order) {
        EXPECT_EQ(sorted(order), expected[order]) << order;
        EXPECT_EQ(CTKUtil::CompareBlkByPos(a, a, order), 0);
    }
    EXPECT_EQ(CTKUtil::CompareBlkByPos(a, b, 11), 0);

    // With the view turned by a quarter, order 0 gives what order 6 gave before: rows are those
    // seen on screen, not those of the world axes.
    Database().setViewTwist(kHalfPi);
    EXPECT_EQ(sorted(0), (AcDbObjectIdArray{c, a, d, b}));
}

TEST_F(TKUtilTest, FindsTheFramesThatTouchARectangle)
{
    // This frame ends at x = 4200, where the rectangle begins, so a shared edge is enough. The
    // frame at y = 4000 lies clear above, and the 门 block overlaps the rectangle but is no frame
    // by its name.
    const AcDbObjectId touching = Add(Frame({0, 0}));
    Add(Frame({0, 4000}));
    Add(Frame({4300, 0}, {}, L"门"));
    AcDbObjectIdArray frames;
    CTKUtil::GetPageFrame(frames, {4200, 0, 0}, {5000, 100, 0});
    EXPECT_THAT(frames, ElementsAre(touching));
}

TEST_F(TKUtilTest, ReadsTheTextsOfFramesInPageOrder)
{
    RunScript({"GetTextByTK"});
    EXPECT_THAT(Output(), HasSubstr("[]\n"));

    // Pages sort as numbers, 2 before 10, and the frame without a page comes first. The paper
    // space frame covers the same coordinates as page 10, yet 十 must be listed once.
    Add(Frame({0, 0}, L"10"));
    Add(Frame({5000, 0}, L"2"));
    Add(Frame({10000, 0}));
    Database().paperSpace().appendAcDbEntity(Frame({0, 0}, L"3"));
    AddText({100, 100}, L"十");
    AddText({5100, 100}, L"二甲");
    AddText({5100, 900}, L"二乙");
    AddText({10100, 100}, L"封面");
    AddText({4150, 100}, L"出框");
    AddText({100, 900}, L"A1", kLabelLayer);

    RunScript({"GetTextByTK"});
    EXPECT_THAT(Output(), HasSubstr(R"(["封面","二甲","二乙","十"])"));
    AcDbObjectIdArray texts;
    CTKUtil::GetAllTEXT(texts);
    EXPECT_EQ(texts.length(), 5);
}

// A title block is read by position, so a field left blank keeps its place.
TEST_F(TKUtilTest, ListsBlankTextsInTheirPlace)
{
    Add(Frame({0, 0}, L"1"));
    // The last two lie outside the frame and on the layer of codes.
    for (const auto& [at, text, layer] : {std::tuple(AcGePoint2d(100, 100), L"first", L""),
                                          {{100, 500}, L" ", L""},
                                          {{100, 900}, L"", L""},
                                          {{3800, 2800}, L"edge", L""},
                                          {{4300, 100}, L"", L""},
                                          {{100, 1300}, L"", kLabelLayer}})
        AddText(at, text, layer);
    Add(Frame({10000, 0}, L"2"));
    // Gets no contents, yet has to appear as the fifth entry, the closing empty string of page 2.
    auto blank = std::make_unique<AcDbMText>();
    blank->setLocation({10100, 100, 0});
    Add(std::move(blank));

    RunScript({"GetTextByTK"});
    EXPECT_THAT(Output(), HasSubstr(R"(["first"," ","","edge",""])"));
}

TEST_F(TKUtilTest, InsertsEachShippedFrameByItsUpperLeftCorner)
{
    // right and bottom give the corner opposite the insertion point 0,0. In mode 3 the second
    // point sets the width by its x: 420,77 gives 420 by 297 despite its y, while -9,0, left of
    // the start, falls back to 5940 by 8400.
    const struct {
        Lines script;
        CString block;
        double right, bottom;
    } cases[] = {
        {{"InsertFrame nFrameStyle=0 nInsertMode=1 bApplyPre=false", "0,0"}, L"TK_H", 8400, -5940},
        {{"InsertFrame nFrameStyle=1 nInsertMode=0", "0,0", "2970,-1"}, L"TK_V", 2970, -4200},
        {{"InsertFrame nFrameStyle=0 nInsertMode=3", "0,0", "420,77"}, L"TK_H_CUST", 420, -297},
        {{"InsertFrame nFrameStyle=5 nInsertMode=3", "0,0", "-9,0"}, L"TK_V_CUST", 5940, -8400},
    };
    for (const auto& each : cases) {
        RunScript(each.script);
        ASSERT_EQ(Entities().size(), 1u) << each.block;
        const AcDbBlockReference& frame = *Entities<AcDbBlockReference>().at(0);
        EXPECT_EQ(frame.blockName(), each.block);
        EXPECT_EQ(frame.layer(), kFrameLayer);
        EXPECT_THAT(frame.getGeomExtents(), IsBox(0, each.bottom, each.right, 0));
        CString page;
        CTKUtil::GetAttiData(&frame, L"当前页", page);
        EXPECT_EQ(page, L"1") << each.block;
        ASSERT_EQ(frame.attributes().size(), 1u);
        // The page number must sit in the last tenth of the width and the lowest tenth of the
        // height: for TK_H, x between 7560 and 8400 and y between -5940 and -5346.
        const AcGePoint3d at = frame.attributes()[0].alignmentPoint();
        EXPECT_TRUE(at.x > each.right * 0.9 && at.x < each.right && at.y > each.bottom && at.y < each.bottom * 0.9)
            << each.block << " " << at.x << "," << at.y;
        // Undoes the insert so that the next case again finds exactly one entity.
        RunScript({"U"});
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder / "data/TK/TK_H.dxf"));
}

TEST_F(TKUtilTest, AddsNothingAfterACancelOrWithoutATemplate)
{
    RunScript({"InsertFrame", "@esc", "InsertFrame", "0,0", "@esc", "InsertFrame nInsertMode=4"});
    EXPECT_TRUE(Database().blockTable().has(L"TK_H"));
    std::filesystem::remove(m_folder / "data/TK/TK_V.dxf");
    RunScript({"InsertFrame nFrameStyle=1"});
    EXPECT_TRUE(Entities().empty());
}

TEST_F(TKUtilTest, ReplacedFramesKeepTheirPlaceSpaceAndPage)
{
    // In a selection filter # stands for a digit, so an unescaped TK#1 would also match TK21 and
    // replace the wrong frame.
    const CString name = L"TK#1";
    const AcDbObjectId replaced = Add(Frame({1000, 0}, L"7", name));
    Database().paperSpace().appendAcDbEntity(Frame({0, 0}, L"8", name));
    const AcDbObjectId other = Add(Frame({0, 9000}, L"1", L"TK21"));
    const AcDbObjectId locked = Add(Frame({9000, 0}, L"2", name), L"锁");
    OpenForWrite<AcDbLayerTableRecord>(CLayerUtil::GetLayerId(L"锁"))->setIsLocked(true);

    // The diagonal is all there is to hit, and 3100,1485 is its midpoint: 1000 + 2100 and 2970 /
    // 2.
    RunScript({"InsertFrame nFrameStyle=1 nInsertMode=2", "3100,1485"});
    EXPECT_TRUE(replaced.isErased());
    EXPECT_FALSE(other.isErased() || locked.isErased());
    SaveAndReopen();

    ASSERT_EQ(Entities().size(), 3u);
    // The new frame was appended last. It keeps the corner and the width of 4200, and the upright
    // format makes the height 4200 * 420 / 297, about 5939.
    const AcDbBlockReference& frame = *Entities<AcDbBlockReference>().back();
    EXPECT_THAT(frame.getGeomExtents(), IsBox(1000, 0, 5200, 4200.0 * 420 / 297));
    // The old attribute sat at x = 1000; its value is carried over, but its place comes from the
    // new frame.
    EXPECT_GT(frame.attributes().at(0).position().x, 4800);
    CString page;
    CTKUtil::GetAttiData(&frame, L"当前页", page);
    EXPECT_EQ(page, L"7");

    const AcDbObjectIdArray onPaper = Database().paperSpace().entityIds();
    ASSERT_EQ(onPaper.length(), 1);
    EXPECT_EQ(Peek<AcDbBlockReference>(onPaper[0])->blockName(), L"TK_V");
    CTKUtil::GetAttiData(onPaper[0], L"当前页", page);
    EXPECT_EQ(page, L"8");
}

TEST_F(TKUtilTest, OnlyFramesAreReplacedAndEachGainsThePageItLacks)
{
    const AcDbObjectId doors[] = {Add(Frame({0, 0}, {}, L"DOOR")), Add(Frame({5000, 0}, {}, L"DOOR"))};
    RunScript({"InsertFrame nFrameStyle=0 nInsertMode=2", "2100,1485"});
    EXPECT_THAT(Output(), HasSubstr("DOOR 不是图框"));
    EXPECT_FALSE(doors[0].isErased() || doors[1].isErased());
    EXPECT_EQ(Entities().size(), 2u);

    const AcDbObjectId old = Add(Frame({0, 9000}, {}, L"tk旧"));
    RunScript({"InsertFrame nFrameStyle=0 nInsertMode=2", "2100,10485"});
    EXPECT_TRUE(old.isErased());
    CString page;
    CTKUtil::GetAttiData(Entities<AcDbBlockReference>().back(), L"当前页", page);
    EXPECT_EQ(page, L"1");
}
