/*
 * Checks how curves drawn along panel edges become lengths, sides and pasted pieces of a product.
 * Most tests draw labelled panels, mark edges with curves of a known linetype, run the measuring
 * command and compare the short text that Described makes of the result. The others take single
 * steps, such as breaking, snapping, finding or offsetting curves, or go on to merge equal panels
 * into rows. A definition is known by its position in m_definitions, so the order in which the
 * constructor adds them fixes the indexes in the expected texts.
 */
#include "base/IniFile.h"
#include "base/StringUtil.h"
#include "frame/PrdCommand.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/SymbolRecords.h"
#include "platform/dxf/Dxf.h"
#include "platform/system/Error.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Panels.h"
#include "tests/support/SampleCurves.h"
#include "workproc/WkProcCurveSet.h"
#include "workproc/WkProcUtil.h"
#include "workproc/WorkProcDraw.h"

namespace {

class ProcessLinesTest : public HostFixture {
protected:
    ProcessLinesTest()
    {
        // The position is the index in the expected texts: 0 for DASHED, 1 for GROOVE#1. The third
        // definition has no line type and must not collect curves that have none of their own.
        for (const wchar_t* lineType : {L"DASHED", L"GROOVE#1", L""})
            m_definitions.emplace_back().m_LineTypeNM = lineType;
        // A linetype must be in the drawing before a curve can use it. GROOVE11 has no definition;
        // it would match GROOVE#1 if "#" were read as the wildcard for a digit.
        for (const wchar_t* lineType : {L"DASHED", L"GROOVE#1", L"GROOVE11"})
            Database().linetypeTable().ensure(lineType);
    }

    static AcDbObjectId Mark(std::unique_ptr<AcDbEntity> curve, const CString& lineType = L"DASHED")
    {
        EXPECT_EQ(curve->setLinetype(lineType), Acad::eOk);
        return Add(std::move(curve));
    }
    static AcDbObjectId Mark(const AcGePoint2d& from, const AcGePoint2d& to, const CString& lineType = L"DASHED")
    {
        return Mark(std::make_unique<AcDbLine>(To3d(from), To3d(to)), lineType);
    }

    // Lets a curve without a linetype of its own show one through its layer.
    static void GiveLayerLineType(const CString& layer, const CString& lineType)
    {
        OpenForWrite<AcDbLayerTableRecord>(Database().layerTable().ensure(layer))
            ->setLinetypeObjectId(Database().linetypeTable().getAt(lineType));
    }

    // Reads the labels anew at each call, so an edit made to a label in between shows in the next
    // result. Sorting by 编号 makes the order independent of the order in which labels are found.
    static CProductPropertyPtrList AllProducts()
    {
        AcDbObjectIdArray labels;
        CProductPropertyPtrList::GetAllProductNo(labels, 0);
        CProductPropertyPtrList products(labels);
        products.Sort({L"编号"}, -1, -1);
        return products;
    }

    // Such as "A1 0:1200 BT": for each procedure its index, its length, its sides, and "~" unless it is straight.
    static CString Described(const CProductPropertyPtrList& products)
    {
        CStringArray texts;
        for (const auto& product : products)
            for (const CWorkProcDrawDist& d : product->WorkProcData.m_Dists)
                texts.Add(Format(L"%s %d:%.0f %s%s%s%s%s", product->PartNO, d.m_DrawIndex, d.m_Length,
                                 d.m_Bottom ? L"B" : L"", d.m_Top ? L"T" : L"", d.m_Left ? L"L" : L"",
                                 d.m_Right ? L"R" : L"", d.m_Straight ? L"" : L"~"));
        return Join(texts, L", ");
    }

    // As a bill measures, which must leave the drawing as it is.
    CString Measured()
    {
        // The products are collected before the drawing is written out as text, so the comparison
        // covers the measuring command alone. Comparing inside EXPECT_TRUE keeps a failure from
        // printing two whole drawings.
        CProductPropertyPtrList products = AllProducts();
        const std::string before = FormatDxf(Database());
        Run([&] { CPrdCommand::GetServiceDistAndPaste(products, m_definitions); });
        EXPECT_TRUE(FormatDxf(Database()) == before);
        return Described(products);
    }

    CWorkProcDrawList m_definitions;
};

CurveChain Arch()
{
    // The pieces form one closed counterclockwise chain: over the top from (1000, 600) to (0,
    // 600), down the left, along the bottom and up the right. The figure is 1000 wide and 600 +
    // 500 = 1100 high.
    const CurvePiece top = CurvePiece::arc({500, 600, 0}, 500, 0, kPi);
    return {top, CurvePiece::line({0, 600, 0}, {}), CurvePiece::line({}, {1000, 0, 0}),
            CurvePiece::line({1000, 0, 0}, {1000, 600, 0})};
}

} // namespace

TEST_F(ProcessLinesTest, OneLineAlongACourseGivesEachPanelItsSide)
{
    AddPanel(L"A1", {0, 0});
    AddPanel(L"A2", {600, 0}, 800);
    // A2 ends at 600 + 800 = 1400, so the line has to cross a gap of 5 before it reaches A3.
    AddPanel(L"A3", {1405, 0}, 450);
    AddPanel(L"A4", {1855, 0});
    // The line runs 20 below this panel's bottom edge, outside it, and must not count for it.
    AddPanel(L"B1", {0, 300});
    Mark({-200, 280}, {1865, 280}); // runs 10 into A4
    EXPECT_EQ(Measured(), L"A1 0:600 T, A2 0:800 T, A3 0:450 T");
}

TEST_F(ProcessLinesTest, AClosedPolylineMarksAllFourSides)
{
    AddPanel(L"A1", {0, 0});
    // The ring is drawn 20 inside the panel and is only 2*(560 + 260) = 1640 long. What counts is
    // the sides it marks, 2*(600 + 300) = 1800, and its elevation of 35 makes no difference.
    auto ring = std::make_unique<AcDbPolyline>(RectangleChain({20, 20}, 560, 260), true);
    ring->setElevation(35);
    Mark(std::move(ring));
    EXPECT_EQ(Measured(), L"A1 0:1800 BTLR");
}

TEST_F(ProcessLinesTest, ASideCountsOnceAndWholeHoweverItIsDrawn)
{
    AddPanel(L"A1", {0, 0});
    // These pieces cover 200 of the bottom edge, one of them twice, yet the side counts once with
    // its full 600. The arc below passes x = 580 at mid-height and bows by only about 0.7, so it
    // still marks the right side: 600 + 300 = 900.
    Mark({10, 20}, {110, 20});
    Mark({400, 20}, {500, 20});
    Mark({400, 20}, {500, 20});
    Mark(std::make_unique<AcDbArc>(AcGePoint3d(-9420, 150, 0), 10000, -0.012, 0.012)); // all but straight
    EXPECT_EQ(Measured(), L"A1 0:900 BR");
}

TEST_F(ProcessLinesTest, AStubInTheOutlineDoesNotCostASide)
{
    // A notch of 0.8 by 3 cuts the upper left corner. The top edge itself is 599.2 long and would
    // print as 599, so 600 shows that the whole side was taken.
    AddProduct(L"A1", Polygon({{0, 0}, {600, 0}, {600, 300}, {0.8, 300}, {0.8, 297}, {0, 297}}));
    Mark({-50, 280}, {650, 280});
    EXPECT_EQ(Measured(), L"A1 0:600 T");
}

TEST_F(ProcessLinesTest, CurvedEdgesCountWithTheirOwnLength)
{
    AddProduct(L"A1", Arch());
    // The marks run 20 inside the arch and 10 inside the circle, but the edges give the lengths:
    // 500 pi = 1570.8 rather than 480 pi = 1508. With 1100 for the left side, the sum is 2670.8. A
    // curved edge belongs to no side and only adds the "~".
    Mark(std::make_unique<AcDbArc>(AcGePoint3d(500, 600, 0), 480, 0, kPi));
    Mark({20, 0}, {20, 600});
    AddProduct(L"A2", {CurvePiece::circle({3000, 0, 0}, 300)});
    Mark(std::make_unique<AcDbCircle>(AcGePoint3d(3000, 0, 0), AcGeVector3d::kZAxis, 290));
    // 500 pi and the label's whole height; 600 pi.
    EXPECT_EQ(Measured(), L"A1 0:2671 L~, A2 0:1885 ~");
}

TEST_F(ProcessLinesTest, ATurnedPanelHasItsOwnSides)
{
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 6, AcGeVector3d::kZAxis, {5000, -3000, 0});
    const AcDbObjectId panel = AddProduct(L"A1", TransformedChain(RectangleChain({0, 0}, 600, 300), turn));
    Mark(To2d(turn * AcGePoint3d(0, 280, 0)), To2d(turn * AcGePoint3d(600, 280, 0)));
    Mark(To2d(turn * AcGePoint3d(20, 0, 0)), To2d(turn * AcGePoint3d(20, 300, 0)));
    EXPECT_EQ(Measured(), L"A1 0:900 ~") << "slanted edges of a label that is not turned";
    {
        // The block lets go of the label before Measured reads it again. Rotation is in degrees,
        // to match the turn of pi/6; once it is set, the same 900 is assigned to the top and left
        // sides.
        const auto label = EditLabel(panel);
        label->Rotation = 30, label->SizeX = 600, label->SizeY = 300;
    }
    EXPECT_EQ(Measured(), L"A1 0:900 TL");
}

TEST_F(ProcessLinesTest, ProceduresShareAnEdgeAndAreKnownByTheLinetypeThatShows)
{
    AddPanel(L"A1", {0, 0});
    Mark({0, 20}, {600, 20});
    // One edge may carry several procedures, so the bottom counts for index 0 and again for index
    // 1. Index 1 also gets the right side from a line that shows GROOVE#1 only through its layer,
    // giving 600 + 300 = 900.
    Mark({0, 20}, {600, 20}, L"GROOVE#1");
    Mark({0, 280}, {600, 280}, L"GROOVE11");
    // The brackets are wildcard characters too, and the layer is locked below; neither may keep
    // its line from being measured.
    GiveLayerLineType(L"槽[1]", L"GROOVE#1");
    AddLine({580, 0}, {580, 300}, L"槽[1]");
    OpenForWrite<AcDbLayerTableRecord>(Database().layerTable().getAt(L"槽[1]"))->setIsLocked(true);
    // Shows no defined linetype, so it counts for nothing, not even for the definition whose line
    // type is empty.
    AddLine({20, 0}, {20, 300});
    EXPECT_EQ(Measured(), L"A1 0:600 B, A1 1:900 BR");
}

TEST_F(ProcessLinesTest, LinesThatMarkNoEdgeCountForNothing)
{
    AddPanel(L"A1", {0, 0});
    // Outside by 20, far away, too steep with 45 in 400 or about 6.4 degrees, and drawn on paper
    // space: each has the right linetype and still marks nothing.
    Mark({0, -20}, {600, -20});
    Mark({0, 9000}, {600, 9000});
    Mark({100, 100}, {500, 145}); // more than 5 degrees off
    auto onSheet = std::make_unique<AcDbLine>(AcGePoint3d(0, 20, 0), AcGePoint3d(600, 20, 0));
    onSheet->setLinetype(L"DASHED");
    Database().paperSpace().appendAcDbEntity(std::move(onSheet));
    EXPECT_EQ(Measured(), L"");

    // Rises 21 in 400. It is accepted, but lies along no side, so it counts with its own length,
    // the root of 400² + 21², about 400.5.
    Mark({100, 200}, {500, 221}); // 3 degrees
    EXPECT_EQ(Measured(), L"A1 0:401 ~");
}

TEST_F(ProcessLinesTest, AnArcPlatesLevelSideIsItsArc)
{
    {
        const auto label = EditLabel(AddPanel(L"A1", {0, 0}));
        label->ProductDefine.ItemNM = L"弧板";
        label->ArcLength = 640;
    }
    // Both level sides are marked, yet the arc length of 640 stands once for the two together, in
    // place of 600 + 600.
    Mark({0, 20}, {600, 20});
    Mark({0, 280}, {600, 280});
    EXPECT_EQ(Measured(), L"A1 0:640 BT~");

    // Numbered by its outline, it has no arc to put in place of its sides.
    EditLabel(AllProducts().at(0)->LabelId)->ArcLength = 0;
    EXPECT_EQ(Measured(), L"A1 0:1200 BT");
}

TEST_F(ProcessLinesTest, SideMode0WantsTheWholeSideAndASecondRunAddsUp)
{
    AddPanel(L"A1", {0, 0});
    // Stops 20 short of both corners and still counts as the whole bottom, 600. The next line
    // covers only part of the top; it is lengthened from 300 to 310 and gets no side letter, so
    // the sum is 910 with "~".
    Mark({20, 20}, {580, 20});
    Mark({10, 280}, {310, 280}); // drawn out to the corner
    CProductPropertyPtrList products = AllProducts();
    products.at(0)->RegionBoxWidth = 600;
    // The second run works on the same records. The bottom is already known as a side and is not
    // added again, but the partial piece is: 910 + 310 = 1220.
    for (const wchar_t* expected : {L"A1 0:910 B~", L"A1 0:1220 B~"}) {
        CPrdCommand::GetEdgeWkProcStoneBlkPaste(products, m_definitions, 0, 0, 0, 2);
        EXPECT_EQ(Described(products), expected);
    }
    products.GetProcDrawTotalLength(m_definitions);
    EXPECT_DOUBLE_EQ(m_definitions[0].m_TotalLength, 1220);
}

TEST_F(ProcessLinesTest, EachSubProductAddsItsOwnSideAndGetsItsOwnPaste)
{
    AddPanel(L"A1", {0, 0}, 1000);
    CProductPropertyPtrList products = AllProducts();
    // The two pieces lie exactly over A1, side by side, and become its sub-products. Each brings
    // its own part of the bottom, 600 + 400 = 1000, and no side letter is set for the product.
    for (const AcDbObjectId piece : {AddPanel(L"B1", {0, 0}, 600), AddPanel(L"B2", {600, 0}, 400)})
        products.at(0)->SubProducts.emplace_back(piece);
    Mark({0, 20}, {1000, 20});
    // The short form for a straight edge: 50 wide and 20 thick. Each sub-product gets a piece as
    // long as its own edge, not one of 1000 for both.
    m_definitions[0].m_PasteSpec = L"50,20";
    CPrdCommand::GetServiceDistAndPaste(products, m_definitions);
    EXPECT_EQ(Described(products), L"A1 0:1000 ");
    const auto& pastes = products.at(0)->WorkProcData.m_Pastes;
    ASSERT_EQ(pastes.GetSize(), 2);
    EXPECT_EQ(std::tuple(pastes[0].m_Length, pastes[1].m_Length), std::tuple(400, 600));
}

TEST_F(ProcessLinesTest, WithOtherLabelsALineJustOutsideCountsUnlessItIsANeighbours)
{
    // Only A1 is in the list; B1 exists just as another label in the drawing. Both lines lie 20
    // outside A1, but the upper one lies inside B1 and is therefore left to it.
    CProductPropertyPtrList products({AddPanel(L"A1", {0, 0})});
    AddPanel(L"B1", {0, 300});
    Mark({0, -20}, {600, -20});
    Mark({0, 320}, {600, 320});
    const std::size_t entities = Entities().size();
    CPrdCommand::GetEdgeWkProcStoneBlkPaste(products, m_definitions, 1, 1, 30, 2);
    EXPECT_EQ(Described(products), L"A1 0:600 B");
    // Whatever the command adds to the drawing while it works must be gone again.
    EXPECT_EQ(Entities().size(), entities);
}

TEST_F(ProcessLinesTest, TheStepsAlsoWorkOnPiecesInTheDrawing)
{
    AddPanel(L"A1", {0, 0});
    const AcDbObjectId second = AddPanel(L"A2", {600, 0});
    const AcDbObjectId line = Mark({-100, 20}, {1200, 20});
    CProductPropertyPtrList products = AllProducts();

    // The line is cut at x = 0 and x = 600, which gives the pieces -100..0, 0..600 and 600..1200.
    // The new pieces must keep the linetype, since later steps know a procedure by it.
    AcDbObjectIdArray pieces = products.GetBreakWkprocLine({line}, 0, 0);
    ASSERT_EQ(pieces.length(), 3);
    EXPECT_EQ(Peek<AcDbLine>(pieces[1])->linetype(), L"DASHED");
    const AcDbObjectId outside = pieces[0];
    products.at(0)->GetProductBlkWkProcPase(pieces, m_definitions[0], 0, 1, 2);
    EXPECT_EQ(Described(products), L"A1 0:600 B");

    // A polyline without vertices has no place in or outside a panel; it must be removed too, and
    // must not stop the rest.
    pieces.append(Add(std::make_unique<AcDbPolyline>()));
    CProductPropertyPtrList::DeleteCurveInProduct({second}, pieces);
    // A1's piece went with its measuring and A2's with this call, so only the piece left of both
    // panels stays listed.
    EXPECT_EQ(pieces, AcDbObjectIdArray{outside});
    EXPECT_EQ(Entities<AcDbCurve>().size(), 2u);
}

TEST_F(ProcessLinesTest, ALineIsSnappedOnlyToAnEdgeThatItRunsAlong)
{
    const AcGePoint3d a(0, 0, 0), b(600, 0, 0), c(300, 300, 0);
    // The gable's slopes rise at 45 degrees, so at height y it reaches from x = y to x = 600 - y.
    // A level line can run along its base only.
    const AcDbRegion gable{PlanarRegion({CurvePiece::line(a, b), CurvePiece::line(b, c), CurvePiece::line(c, a)})};
    const auto snapped = [&](double from, double to, double y) {
        // The call changes the line itself, so the text shows where it ends up and in which
        // direction it runs.
        AcDbLine line({from, y, 0}, {to, y, 0});
        if (!CWkProcUtil::GetDestWkProcCurve(&gable, &line, 0))
            return CString(L"none");
        return Format(L"%g..%g at %g", line.startPoint().x, line.endPoint().x, line.startPoint().y);
    };
    // Both ends are 40 from a corner, so the line becomes the base itself and takes its direction,
    // although it was drawn backwards.
    EXPECT_EQ(snapped(560, 40, 20), L"0..600 at 0");
    // Only the right end is near a corner. It is drawn out to 600, but the line stays at its
    // height of 20. In the next case the end is 70 from the corner, and nothing moves.
    EXPECT_EQ(snapped(300, 575, 20), L"300..600 at 20");
    EXPECT_EQ(snapped(70, 300, 60), L"70..300 at 60");
    // Lies inside the gable but 160 above the base, so it is taken to run along no edge. The last
    // one starts where the gable ends.
    EXPECT_EQ(snapped(200, 400, 160), L"none");
    EXPECT_EQ(snapped(600, 800, 20), L"none");
}

TEST_F(ProcessLinesTest, CurvesAreFoundByTheirOwnLinetypeTakenLiterally)
{
    // The first line crosses the window from (0, 0) to (100, 100). The second does not, though its
    // bounding box touches it along x = 0, so a test of boxes alone would wrongly find it.
    const AcDbObjectId through = Mark({-500, 50}, {500, 50}, L"GROOVE#1"),
                       past = Mark({-500, 0}, {0, 500}, L"GROOVE#1");
    Mark({0, 0}, {10, 0}, L"GROOVE11");
    // The line on this layer shows GROOVE#1 without having it as its own, so the searches below do
    // not return it.
    GiveLayerLineType(L"槽", L"GROOVE#1");
    AddLine({0, 0}, {10, 0}, L"槽");
    EXPECT_EQ(CWkProcUtil::GetLineTypeEntitys(L"groove#1", nullptr), (AcDbObjectIdArray{through, past}));
    EXPECT_EQ(CWkProcUtil::GetLineTypeEntitys(L"GROOVE#1", {0, 0, 0}, {100, 100, 0}), AcDbObjectIdArray{through});
    // One that does not open cannot be shown to lie outside.
    {
        const auto busy = OpenForWrite<AcDbLine>(past);
        EXPECT_EQ(CWkProcUtil::GetLineTypeEntitys(L"GROOVE#1", {0, 0, 0}, {100, 100, 0}),
                  (AcDbObjectIdArray{through, past}));
    }
    // An asterisk is taken literally as well and finds nothing, and an empty linetype does not
    // stand for all curves.
    EXPECT_TRUE(CWkProcUtil::GetLineTypeEntitys(L"GROOVE#1", L"*").isEmpty());
    EXPECT_TRUE(CWkProcUtil::GetLineTypeEntitys(L"", nullptr).isEmpty());

    CString picked;
    Run([&] { EXPECT_EQ(CWkProcUtil::PickLineStyleStr(picked), 1); }, {"ALL", ""});
    EXPECT_THAT(Output(), testing::HasSubstr("选择了多条直线"));
    // Picking a line, unlike the search above, does follow the layer to the linetype that shows.
    AddLine({0, 900}, {100, 900}, L"槽");
    Run([&] { CWkProcUtil::PickLineStyleStr(picked); }, {"50,900", ""});
    EXPECT_EQ(picked, L"GROOVE#1");
}

// The bill measures before it opens its template; when that is missing, the drawing must still be as it was drawn.
TEST_F(ProcessLinesTest, ABillThatFailsLeavesTheDrawingAsItWas)
{
    AddPanel(L"A1", {0, 0});
    AddProduct(L"A2", TransformedChain(Arch(), AcGeMatrix3d::translation({2000, 0, 0})));
    // A closed ring, an arc and a line that overruns A1 by 50 at both ends give the measuring
    // curves of different types to work on before the failure.
    Mark(std::make_unique<AcDbPolyline>(RectangleChain({20, 20}, 560, 260), true));
    Mark(std::make_unique<AcDbArc>(AcGePoint3d(2500, 600, 0), 480, 0, kPi), L"GROOVE#1");
    Mark({-50, 280}, {650, 280});
    CIniFile(GetProductIniPath()).WriteString(L"ExportSet", L"ExcelTemplateFile", L"none.xltx");
    // Taken after the setup and before the command, so a leftover piece or a changed mark would
    // make the texts differ.
    const std::string before = FormatDxf(Database());
    EXPECT_THAT(
        [&] {
            RunScript({"EXCEL PrdCode=SC001", "ALL", ""});
        },
        testing::ThrowsMessage<Error>(testing::HasSubstr("none.xltx")));
    EXPECT_TRUE(FormatDxf(Database()) == before);
}

TEST_F(ProcessLinesTest, OffsettingMakesProcessLinesThatAreMeasured)
{
    AddPanel(L"A1", {0, 0});
    AddRectangle({0, 0}, {600, 300}, L"轮廓");
    OpenForWrite<AcDbLayerTableRecord>(Database().layerTable().getAt(L"轮廓"))->setIsLocked(true);
    CWkProcCurveSet settings{.LineTypeName = L"DASHED", .LineTypeScale = 5, .Color = AcCmColor(3), .Offset = 20};
    // The answers pick the bottom and the left edge, end the selection, and point to the inside as
    // the side for the new lines; the last one leaves the command. The lines then lie 20 inside,
    // where measuring finds 600 + 300.
    Run([&] { CWkProcUtil::CreateWkProcCurve(settings); }, {"300,0", "0,150", "", "300,150", "@esc"});
    EXPECT_EQ(Measured(), L"A1 0:900 BL");
    const AcDbLine& made = *Entities<AcDbLine>().back();
    // The new line has its own layer and the look from the settings; the locked layer of the
    // picked outline stays out of it.
    EXPECT_EQ(std::tuple(made.layer(), made.linetypeScale(), made.colorIndex()), std::tuple(kProcessLayer, 5, 3));

    settings.Side = CWkProcCurveSet::kBothSides;
    settings.LineTypeName = L"GROOVE#1";
    // With both sides wanted, no point is asked for. The picked top edge gets lines at 280 and
    // 320; with the outline's four and the two from before that makes eight. Only the inner one
    // counts for A1.
    Run([&] { CWkProcUtil::CreateWkProcCurve(settings); }, {"300,300", "@esc"});
    EXPECT_EQ(Entities<AcDbLine>().size(), 8u);
    EXPECT_EQ(Measured(), L"A1 0:900 BL, A1 1:600 T");
}

// Records collected from labels carry no box sizes, as a bill collects them: the outline gives them.
TEST_F(ProcessLinesTest, EqualPanelsWithEqualEdgeWorkShareARowOfTheBill)
{
    for (int i = 0; i < 3; ++i)
        AddPanel(Format(L"A%d", i + 1), {1000.0 * i, 0}, 1000);
    Mark({0, 280}, {3000, 280});
    Mark({2000, 20}, {3000, 20});
    for (const int sideMode : {0, 1}) {
        // Collected again for each mode, because a second run on the same records would add to
        // their lengths.
        CProductPropertyPtrList products = AllProducts();
        CPrdCommand::GetEdgeWkProcStoneBlkPaste(products, m_definitions, sideMode, 0, 0, 2);
        EXPECT_EQ(Described(products), L"A1 0:1000 T, A2 0:1000 T, A3 0:2000 BT") << sideMode;
        products.NewMergeBlkInfo(0, 1, 1);
        ASSERT_EQ(products.length(), 2) << sideMode;
        // A1 and A2 have only their top worked and share a row with number 2. A3 has its bottom
        // worked as well, 2000 in all, and stays alone.
        EXPECT_EQ(products.at(0)->PartNO, L"A1~2");
        EXPECT_EQ(products.at(0)->Number, 2);
    }
}

// A piece that counts with its own length has that length only on its own panel.
TEST_F(ProcessLinesTest, APanelWhoseEdgeIsWorkedInPartSharesNoRowOfTheBill)
{
    for (int i = 0; i < 4; ++i)
        AddPanel(Format(L"A%d", i + 1), {1000.0 * i, 0});
    // The first two lines stop 20 short of the corners and count as whole sides. The next two
    // leave 100 or more free at each end, so they count with their own 300 and 400 and no side
    // letter.
    Mark({20, 20}, {580, 20});
    Mark({1020, 20}, {1580, 20});
    Mark({2100, 20}, {2400, 20});
    Mark({3100, 20}, {3500, 20});
    CProductPropertyPtrList products = AllProducts();
    CPrdCommand::GetEdgeWkProcStoneBlkPaste(products, m_definitions, 0, 0, 0, 2);
    EXPECT_EQ(Described(products), L"A1 0:600 B, A2 0:600 B, A3 0:300 ~, A4 0:400 ~");
    products.NewMergeBlkInfo(0, 1, 1);
    CStringArray rows;
    for (const auto& product : products)
        rows.Add(Format(L"%s %.0f", product->PartNO, product->WorkProcData.m_Dists[0].m_Length));
    EXPECT_EQ(Join(rows, L", "), L"A1~2 600, A3 300, A4 400");
}
