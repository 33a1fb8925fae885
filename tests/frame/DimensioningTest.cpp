/*
 * Runs the dimensioning commands with scripted answers and compares the dimensions left in model
 * space, written out as text. Lines and rectangles are drawn first; the script then gives dialog
 * entries, selections and picks in the order the command takes them. An undo between runs keeps
 * one result out of the next. The preview is checked apart from the commands, by recording what it
 * draws for one cursor position.
 */
#include "cadutil/DimUtil.h"
#include "cadutil/LayerUtil.h"
#include "frame/MultipleDim.h"
#include "platform/database/Arc.h"
#include "platform/database/SymbolRecords.h"
#include "tests/support/Dimensions.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Shapes.h"

using testing::ElementsAre;

class DimensioningTest : public HostFixture {
protected:
    static CString Dimensions() { return DescribeDimensions(Database().modelSpace().entityIds()); }

    static AcDbObjectId Dashed() { return Database().linetypeTable().ensure(L"DASHED"); }
};

// Dimension lines lie 66 outside their own outline: the second starts at x=1000, hence 934. One
// undo takes back the dimensions of both and leaves the 8 sides, while an escape at the second
// selection keeps those of the first.
TEST_F(DimensioningTest, AutoDimTakesOutlineAfterOutlineInTheChosenStyle)
{
    CDimUtil::MakeDimStyle(L"石材", 10, 1);
    AddRectangle({0, 0}, {600, 400});
    AddRectangle({1000, 0}, {1300, 200});

    RunScript({"AutoDim", "@dialog 355=石材", "W -1,-1 601,401", "@enter", "W 999,-1 1301,201", "@enter", "@enter"});
    const CString both = L"400 x=-66, 600 y=-66, 200 x=934, 300 y=-66";
    EXPECT_EQ(Dimensions(), both);
    RunScript({"U"});
    EXPECT_EQ(Entities().size(), 8u);

    RunScript({"AutoDim", "W -1,-1 601,401", "@enter", "@esc"});
    EXPECT_EQ(Dimensions(), L"400 x=-66, 600 y=-66");
}

// Only the line at x=250 splits the 600, into 250 and 350. The one at x=100 is dashed itself, the
// one at x=200 through its layer, and ByBlock keeps the third from taking the layer's dashes.
TEST_F(DimensioningTest, AutoDimLeavesOutProcessLinesAndSpecks)
{
    AddRectangle({0, 0}, {600, 400});
    OpenForWrite<AcDbEntity>(AddLine({100, 0}, {100, 400}))->setLinetype(Dashed());
    AddLine({200, 0}, {200, 400}, L"槽#1");
    OpenForWrite<AcDbEntity>(AddLine({250, 0}, {250, 400}, L"槽#1"))->setLinetype(L"ByBlock");
    OpenForWrite<AcDbLayerTableRecord>(CLayerUtil::GetLayerId(L"槽#1"))->setLinetypeObjectId(Dashed());
    Add(AcDbArc({400, 100, 0}, 0.8, 0, 1).clone());

    RunScript({"AutoDim", "ALL", "@enter", "@enter"});
    std::vector<double> values;
    for (const AcDbDimension* dimension : Entities<AcDbDimension>())
        values.push_back(std::round(dimension->measurement()));
    EXPECT_THAT(values, ElementsAre(400, 250, 350, 250, 350, 600));
}

TEST_F(DimensioningTest, QuickDimDrawsOneRowOnTheSideThatIsPicked)
{
    AddRectangle({0, 0}, {600, 400}, L"锁");
    AddLine({200, 0}, {200, 400});
    OpenForWrite<AcDbEntity>(AddLine({0, 50}, {600, 50}))->setLinetype(Dashed());
    OpenForWrite<AcDbLayerTableRecord>(CLayerUtil::GetLayerId(L"锁"))->setIsLocked(true);

    // Counting the dashed line at y=50 would split the height into 50 and 350, so a whole 400
    // proves it is left out. The point 300,200 is the exact centre and decides for no side.
    const std::pair<std::string, CString> cases[] = {
        {"-80,900", L"400 x=-80"},
        {"650,0", L"400 x=650"},
        {"300,350", L"200 y=350, 400 y=350"},
        {"300,-40", L"200 y=-40, 400 y=-40"},
        {"300,200", L""},
        {"@enter", L""},
        {"@esc", L""},
    };
    for (const auto& [answer, expected] : cases) {
        RunScript({"QuickDim", "ALL", "@enter", answer});
        EXPECT_EQ(Dimensions(), expected) << answer;
        EXPECT_EQ(Entities<AcDbCurve>().size(), 6u);
        EXPECT_FALSE(CLayerUtil::IsLayerOff(kProcessLayer));
        RunScript({"U"});
    }

    RunScript({"QuickDim", "@esc"});
    EXPECT_THAT(Output(), testing::HasSubstr("没有选择曲线"));
    EXPECT_FALSE(CLayerUtil::IsLayerOff(kProcessLayer));
}

TEST_F(DimensioningTest, ThePreviewShowsTheRowAtTheCursor)
{
    // The heights 0 and 0.2 count as one, so the row breaks at 0, 100 and 400. The first dimension
    // ends in a line of no length, because the second already draws the one at 100.
    CMultipleDim preview({{0, 0, 0}, {600, 0.2, 0}, {300, 100, 0}, {600, 400, 0}}, {0, 0, 0}, {600, 400, 0});
    preview.SetCursor({-50, 0, 0});
    EXPECT_THAT(DrawRecorder(preview).lines,
                ElementsAre(ElementsAre(IsAt(0, 0), IsAt(-50, 0), IsAt(-50, 100), IsAt(-50, 100)),
                            ElementsAre(IsAt(0, 100), IsAt(-50, 100), IsAt(-50, 400), IsAt(0, 400))));
}
