/*
 * Drives the drafting commands for layers, clean-up, selection filtering and process lines, and
 * checks the drawing and the printed messages after each script. Several scripts run a command
 * twice on purpose: the later run sees the layer states, the dialog settings or the selection that
 * the earlier one left. The order of the script lines is therefore part of what is tested. The
 * fixture's helpers build layers, dashed entities and closed outlines of 600 by 400.
 */
#include "cadutil/LayerUtil.h"
#include "platform/database/Arc.h"
#include "platform/database/Hatch.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/MText.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Selection.h"
#include "tests/support/DrawingState.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Panels.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DraftingTest : public HostFixture {
protected:
    // The layer is made when it is missing, so a test can set up one that nothing is drawn on,
    // such as B in the layer control test.
    static Opened<AcDbLayerTableRecord> Layer(const CString& name)
    {
        return OpenForWrite<AcDbLayerTableRecord>(Database().layerTable().ensure(name));
    }

    static AcDbObjectId Dashed(AcDbObjectId id)
    {
        OpenForWrite<AcDbEntity>(id)->setLinetype(Database().linetypeTable().ensure(L"DASHED"));
        return id;
    }

    static AcDbObjectId AddOutline(const AcGePoint2d& corner, const CString& layer = {})
    {
        return Add(std::make_unique<AcDbPolyline>(RectangleChain(corner, 600, 400), true), layer);
    }
};

TEST_F(DraftingTest, LayerControlShowsOneLayerOrAll)
{
    AddLine({0, 0}, {600, 0});
    AddLine({0, 100}, {600, 100}, L"A");
    Layer(L"B")->setIsFrozen(true);

    // Each step starts from the layers the step before left. The window takes lines of two layers,
    // which changes nothing; a single pick at y=100 then leaves A alone on; 2 turns everything on
    // and thaws B; 3 turns off the layer of the picked line.
    const std::pair<Lines, CString> steps[] = {
        {{"LayerControl", "1", "W -1,-1 601,101"}, L"0 A B(frozen)"},
        {{"LayerControl", "@enter", "300,100"}, L"0(off) A B(off)(frozen)"},
        {{"LayerControl", "2"}, L"0 A B"},
        {{"LayerControl", "3", "300,0"}, L"0(off) A B"},
    };
    for (const auto& [script, layers] : steps) {
        RunScript(script);
        EXPECT_EQ(DescribeLayers(), layers) << script[1];
    }
}

// With the only picked line on a locked layer, the command must report the count and must not
// claim success as well.
TEST_F(DraftingTest, MovingToTheProcessLayerSaysWhatCouldNotBeMoved)
{
    const AcDbObjectId free = AddLine({0, 0}, {600, 0});
    AddLine({0, 100}, {600, 100}, L"锁");
    Layer(L"锁")->setIsLocked(true);

    RunScript({"Chang2WorkProcLayer", "300,100", "@enter"});
    EXPECT_THAT(Output(), testing::AllOf(HasSubstr("1个对象在锁定的图层上"), Not(HasSubstr("所选对象已转到工序层"))));
    RunScript({"Chang2WorkProcLayer", "300,0", "@enter"});
    EXPECT_THAT(Output(), testing::EndsWith("\n所选对象已转到工序层\n"));
    EXPECT_EQ(Peek<AcDbEntity>(free)->layer(), kProcessLayer);
    EXPECT_EQ(Layer(kProcessLayer)->color().colorIndex(), 7);
}

// The outline's four sides and the two lines make six segments, of which two go. The line drawn
// backwards repeats the bottom side. The other lies at z=5 over the left side from y=100 to 400,
// so once flattened the two join into one from 0 to 500.
TEST_F(DraftingTest, CleanUpLeavesFlatSegmentsWithoutOverlapsAndLosesNothing)
{
    AddOutline({0, 0});
    AddLine({600, 0}, {0, 0});
    Add(AcDbLine({0, 100, 5}, {0, 500, 5}).clone());
    auto withoutSegments = std::make_unique<AcDbPolyline>();
    // One vertex makes no segment, so there is nothing to turn into a line, and the polyline has
    // to survive the clean-up as it is. It is erased below only to keep it out of the list.
    withoutSegments->addVertex({900, 900});
    const AcDbObjectId speck = Add(std::move(withoutSegments));

    RunScript({"CurveRemoveDup", "@dialog OK", "ALL", "@enter"});
    EXPECT_THAT(Output(), HasSubstr(" 删除2个重叠段"));
    EXPECT_FALSE(speck.isErased());
    OpenForWrite(speck)->erase();
    EXPECT_EQ(DescribeEntities(), L"LINE 0 ByLayer 256: 0,0,0 600,0,0\n"
                                  L"LINE 0 ByLayer 256: 600,0,0 600,400,0\n"
                                  L"LINE 0 ByLayer 256: 0,400,0 600,400,0\n"
                                  L"LINE 0 ByLayer 256: 0,0,0 0,500,0\n");
}

// The dashed line lies within 0 to 600 of the plain one, and the dashed arc from 1 to 2 radians
// within the half circle. With box 290 set both stay and move to the process layer; with it
// cleared both count as overlaps.
TEST_F(DraftingTest, CleanUpKeepsProcessLinesOnOutlinesUnlessTheBoxIsCleared)
{
    AddLine({0, 0}, {600, 0});
    Dashed(AddLine({100, 0}, {500, 0}));
    Dashed(Add(AcDbArc({300, 0, 0}, 300, 1, 2).clone()));
    Add(AcDbArc({300, 0, 0}, 300, 0, kPi).clone());

    RunScript({"CurveRemoveDup", "@dialog 290=1 OK", "ALL", "@enter"});
    EXPECT_THAT(Output(), HasSubstr(" 删除0个重叠段"));
    std::vector<CString> layers;
    for (const AcDbEntity* entity : Entities())
        layers.push_back(entity->layer());
    EXPECT_THAT(layers, ElementsAre(L"0", kProcessLayer, kProcessLayer, L"0"));

    // The first run is given up at the selection, yet its cleared box is still in force when the
    // second dialog is simply confirmed.
    RunScript({"CurveRemoveDup", "@dialog 290=0 OK", "@esc", "CurveRemoveDup", "@dialog OK", "ALL", "@enter"});
    EXPECT_THAT(Output(), HasSubstr(" 删除2个重叠段"));
}

TEST_F(DraftingTest, QuickFilterSelectsOneKind)
{
    const AcDbObjectId line = AddLine({0, 0}, {600, 0}), outline = AddOutline({0, 0});
    const AcDbObjectId dimension = Add(AcDbRotatedDimension(0, {0, 0, 0}, {600, 0, 0}, {0, -100, 0}).clone());
    const AcDbObjectId hatch = Add(AcDbHatch().clone()), paragraph = Add(AcDbMText().clone());
    const AcDbObjectId note = Add(AcDbText({0, 0, 0}, L"注").clone());
    const AcDbObjectId code = Add(AcDbText({0, 0, 0}, L"A1").clone(), kLabelLayer), label = AddPanel(L"A2", {0, 0});
    EditLabel(AddPanel(L"A3", {0, 300}))->setLayer(L"0");

    // The ids are compared in drawing order. Button 680 goes by layer too: it takes the plain text
    // A1 on the label layer and leaves out label A3, which was moved to layer 0.
    const std::pair<std::string, AcDbObjectIdArray> cases[] = {
        {"675", {dimension}},   {"734", {line, outline}},         {"733", {line}},       {"676", {hatch}},
        {"680", {code, label}}, {"679", {paragraph, note, code}}, {"677", {note, code}}, {"678", {paragraph}},
    };
    for (const auto& [button, expected] : cases) {
        RunScript({"QuickFilter", "@dialog " + button, "ALL", "@enter"});
        EXPECT_EQ(acedSSGetFirst().ids(), expected) << button;
    }
    // The paragraph is what button 678 selected last in the loop; giving up the next filter must
    // not disturb that selection.
    RunScript({"QuickFilter", "@dialog 679", "@esc"});
    EXPECT_THAT(acedSSGetFirst().ids(), ElementsAre(paragraph));
}

TEST_F(DraftingTest, ProcessLinesTakeTheLookOfThePickedLineAndTheLastSettings)
{
    AddLine({0, 0}, {600, 0});
    AddLine({0, 3000}, {600, 3000});
    const AcDbObjectId reference = AddOutline({2000, 0}, L"槽");
    OpenForWrite<AcDbEntity>(reference)->setLinetypeScale(4);
    OpenForWrite<AcDbEntity>(reference)->setLineWeight(AcDb::LineWeight(30));
    Layer(L"槽")->setLinetypeObjectId(Database().linetypeTable().ensure(L"DASHED"));
    Layer(L"槽")->setColor(AcCmColor(3));
    RunScript({"PickLineStyleStr", "2300,0", "@enter"});
    EXPECT_THAT(Output(), HasSubstr(R"({"PickStr":"DASHED"})"));

    // Only the first of the three picks succeeds: the window takes two lines and the escape takes
    // none, and neither may spoil the look already read. Distances 0 and 1001 are refused with a
    // message box each, 1000 is accepted.
    RunScript({"CreateWkProcCurve", "@dialog 604", "2300,0", "@dialog 604", "W -1,-1 601,3001", "@dialog 604", "@esc",
               "@dialog 735=0 OK", "@dialog 735=1001 OK", "@dialog 735=1000 940=1 OK", "300,0", "@esc"});
    EXPECT_THAT(Output(), testing::AllOf(HasSubstr("选择了多条直线"), HasSubstr("没有选择对象")));
    EXPECT_EQ(MessageBoxes().size(), 2u);
    RunScript({"CreateWkProcCurve", "@dialog OK", "300,3000", "@esc"});

    std::vector<double> heights;
    for (const AcDbLine* line : Entities<AcDbLine>()) {
        if (line->layer() != kProcessLayer)
            continue;
        heights.push_back(line->startPoint().y);
        // Dashes and colour 3 come from the reference's layer, so the new lines must resolve to
        // them on a different layer.
        EXPECT_EQ(std::tuple(line->linetype(), line->linetypeScale(), int(line->lineWeight()), line->colorIndex()),
                  std::tuple(L"DASHED", 4, 30, 3));
    }
    // Both sides at distance 1000: y=0 gives -1000 and 1000, y=3000 gives 2000 and 4000. The
    // second pair comes from a dialog that was only confirmed, so the settings were kept.
    EXPECT_THAT(heights, ElementsAre(-1000, 1000, 2000, 4000));
    EXPECT_EQ(Peek<AcDbEntity>(reference)->layer(), kProcessLayer);
}
