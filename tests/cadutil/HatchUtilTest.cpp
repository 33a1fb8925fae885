/*
 * Checks how hatches, edge lists and polylines are turned into regions, including the repair of
 * loops that do not close. One form of the helpers appends to a RegionList and merges regions that
 * can be united; the other returns a single region, or none. Repairs work with curves in the
 * drawing, so the tests also check that these are gone afterwards, or that the yellow marks remain
 * when a loop cannot be repaired. Expected areas are worked out by hand from the shapes.
 */
#include "cadutil/HatchUtil.h"

#include "platform/database/Hatch.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "tests/support/EditorFixture.h"

namespace {

using testing::ElementsAre;

// Gives one edge fewer than there are points. The loop closes only if the caller repeats the first
// point at the end.
CurveChain Edges(const AcGePoint2dArray& points)
{
    CurveChain edges;
    for (int i = 1; i < points.length(); ++i)
        edges.push_back(CurvePiece::line(To3d(points[i - 1]), To3d(points[i])));
    return edges;
}

// A square with its lower left corner at x,y, whose last edge stops short.
HatchLoop Square(double x, double y, double side, int type, double gap = 0)
{
    // The last edge stops at y + gap, so a gap of 0 gives a closed square.
    return {.type = type, .edges = Edges({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y + gap}})};
}

std::vector<double> Areas(const RegionList& regions)
{
    std::vector<double> areas;
    // Rounding to whole units allows exact comparison in spite of small errors from the repair.
    for (const auto& region : regions)
        areas.push_back(std::round(region->area()));
    return areas;
}

class HatchUtilTest : public EditorFixture {
protected:
    static AcDbObjectId AddHatch(const std::vector<HatchLoop>& loops, double elevation = 0)
    {
        auto hatch = std::make_unique<AcDbHatch>();
        for (const HatchLoop& loop : loops)
            hatch->appendLoop(loop);
        hatch->setElevation(elevation);
        return Add(std::move(hatch));
    }
};

TEST_F(HatchUtilTest, RepairsAnEdgeLoopAndLeavesNothingBehind)
{
    // The arc spans 4 radians at radius 100. Lengthening by 20 at both ends adds 0.2 radians each,
    // which makes 4.4, and a chord closes it. The area of such a segment is r*r*(angle -
    // sin(angle))/2.
    const double openDisc = 100 * 100 * (4.4 - std::sin(4.4)) / 2;
    const struct {
        const char* name;
        CurveChain edges;
        double area;
    } cases[] = {
        {"bridged", Square(0, 0, 100, 0, 0.5).edges, 10000},
        {"overshooting", Edges({{-9, 0}, {100, 0}, {100, 100}, {0, 100}, {0, -9}}), 10000},
        {"lengthened once", Square(0, 0, 100, 0, 15).edges, 10000},
        {"lengthened eight times", Square(0, 0, 1000, 0, 310).edges, 1e6},
        {"lengthened by 20 at both ends, then closed", {CurvePiece::arc({}, 100, 0, 4)}, openDisc},
    };
    for (const auto& [name, edges, area] : cases) {
        RegionList regions;
        CHatchUtil::HatchEdge2Reg(edges, 0, regions);
        EXPECT_THAT(Areas(regions), ElementsAre(std::round(area))) << name;
        // Whatever the repair drew on the way must be erased again.
        EXPECT_TRUE(Entities().empty()) << name;
    }
    EXPECT_EQ(Output(), "");
}

TEST_F(HatchUtilTest, MarksALoopBeyondRepairInYellow)
{
    RegionList regions;
    // A gap of 310 in a square of this size can still be repaired, as the test above shows; 330 is
    // too much.
    const AcDbObjectId hatch = AddHatch({Square(0, 0, 1000, 0, 330), Square(100, 100, 50, HatchLoop::kOutermost)});
    CHatchUtil::GetHatchReg(hatch, regions);

    EXPECT_TRUE(regions.empty());
    EXPECT_THAT(Output(), testing::HasSubstr("发现有不能形成面域的填充，已用黄线标出，请查对"));
    double length = 0;
    for (const AcDbLine* line : Entities<AcDbLine>())
        length += line->colorIndex() == AcCmColor::kYellow ? line->length() : 0;
    // Three full sides and the short one: 3 * 1000 + 670. Together with the hatch itself that
    // makes five entities, so the island loop gets no marks.
    EXPECT_EQ(length, 3670);
    EXPECT_EQ(Entities().size(), 5u);
}

TEST_F(HatchUtilTest, CutsIslandsButNotTextsOutOfARepairedHatch)
{
    // A triangle with legs of 30, so it takes 30 * 30 / 2 = 450 out of the area.
    const HatchLoop ringIsland{HatchLoop::kOutermost | HatchLoop::kPolyline, {{60, 60}, {90, 60}, {90, 90}}};
    const AcDbObjectId hatch =
        AddHatch({Square(0, 0, 100, HatchLoop::kExternal, 1), Square(10, 10, 20, HatchLoop::kOutermost), ringIsland,
                  Square(40, 10, 20, HatchLoop::kOutermost | HatchLoop::kTextIsland)});
    RegionList regions;
    CHatchUtil::GetHatchReg(hatch, regions);
    // The square island takes away 400 and the triangle 450. The text island, another 400, is not
    // cut out.
    EXPECT_THAT(Areas(regions), ElementsAre(10000 - 400 - 450));
    // The form that takes a list of ids returns the outer loop without cutting any island, and
    // passes over the line in the list.
    EXPECT_NEAR(CHatchUtil::GetHatchReg({hatch, AddLine({0, 0}, {1, 1})})->area(), 10000, 1e-6);
}

TEST_F(HatchUtilTest, UnitesHatchesAndKeepsWhatWillNotUnite)
{
    RegionList regions;
    CHatchUtil::GetHatchReg(AddHatch({Square(0, 0, 100, 0)}, 5), regions);
    CHatchUtil::GetHatchReg(AddHatch({Square(50, 50, 100, 0)}, 5), regions);
    CHatchUtil::GetHatchReg(AddHatch({Square(0, 0, 30, 0)}, 9), regions);
    CHatchUtil::HatchEdge2Reg(Square(0, 0, 40, 0).edges, 0, regions);

    // The first two squares share an elevation and overlap by 50 * 50, so they merge to 20000 -
    // 2500 = 17500. The others lie at elevations 9 and 0 and stay separate, although they overlap
    // in plan.
    ASSERT_THAT(Areas(regions), ElementsAre(17500, 900, 1600));
    EXPECT_EQ(regions[1]->colorIndex(), AcCmColor::kByLayer);
    // Regions made from bare edges are coloured cyan, while one made from a hatch keeps the colour
    // by layer.
    EXPECT_EQ(regions[2]->colorIndex(), AcCmColor::kCyan);
}

TEST_F(HatchUtilTest, ALoopThatTouchesItselfKeepsThatCornerAndItsArcs)
{
    const AcDbObjectId hatch =
        AddHatch({{HatchLoop::kPolyline,
                   {{0, 0}, {100, 0}, {100, 100}, {140, 100}, {140, 140}, {100, 140}, {100, 100}, {0, 100}},
                   {0, 0, 0, 1, 0, 0, 0, 0}}});
    // The loop passes 100,100 twice, where a square of side 40 hangs on the large one. The bulge
    // of 1 adds a half disc of radius 20, which is 200 * pi.
    const double area = 10000 + 1600 + 200 * kPi;
    RegionList regions;
    CHatchUtil::GetHatchReg(hatch, regions);
    EXPECT_THAT(Areas(regions), ElementsAre(std::round(area)));
    EXPECT_NEAR(CHatchUtil::GetHatchReg(AcDbObjectIdArray{hatch})->area(), area, 1e-6);
}

TEST_F(HatchUtilTest, OnlyTheListFormClosesUpAnOpenPolyline)
{
    // The side from 80,50 back to 0,50 is missing. With it, the area is 80 * 50 = 4000.
    const AcDbPolyline open(Edges({{0, 50}, {0, 0}, {80, 0}, {80, 50}}), false);
    RegionList regions;
    // A null polyline is accepted and adds nothing to the list.
    CHatchUtil::PolyLine2Reg(nullptr, 0, regions);
    CHatchUtil::PolyLine2Reg(&open, 0, regions);
    EXPECT_THAT(Areas(regions), ElementsAre(4000));
    EXPECT_FALSE(CHatchUtil::PolyLine2Reg(&open));
    // Given as edges, the same open shape does close in the single form too.
    EXPECT_NEAR(CHatchUtil::HatchEdge2Reg(open.pieces())->area(), 4000, 1e-6);
    EXPECT_TRUE(Entities().empty());
}

TEST_F(HatchUtilTest, BothFormsTakeAnArcThatRunsClockwiseAsItIs)
{
    // A negative bulge runs clockwise; from left to right along the top it arches outwards and
    // adds a half disc of radius 50. Taken the other way round, it would cut into the square
    // instead.
    const CurveChain edges{CurvePiece::line({0, 0, 0}, {0, 100, 0}), CurvePiece::bulged({0, 100, 0}, {100, 100, 0}, -1),
                           CurvePiece::line({100, 100, 0}, {100, 0, 0}), CurvePiece::line({100, 0, 0}, {0, 0, 0})};
    const double area = 10000 + kPi * 50 * 50 / 2;
    RegionList regions;
    CHatchUtil::HatchEdge2Reg(edges, 0, regions);
    EXPECT_THAT(Areas(regions), ElementsAre(std::round(area)));
    EXPECT_NEAR(CHatchUtil::HatchEdge2Reg(edges)->area(), area, 1e-6);
}

TEST_F(HatchUtilTest, LengtheningAddsUpOnCurvesOfTheDrawing)
{
    const auto line = OpenForRead<AcDbLine>(AddLine({0, 0}, {100, 0}));
    RegionList regions;
    // Each call lengthens the line by 40 at both ends and leaves it so: 100 + 3 * 80 = 340. A lone
    // line encloses nothing, so the result is 0, and the null entry in the list is skipped.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CHatchUtil::GetExtendReg({const_cast<AcDbLine*>(line.get()), nullptr}, 40, regions), 0);
    EXPECT_DOUBLE_EQ(line->length(), 340);
    // The line was opened for reading, and the calls must not leave it open for writing.
    EXPECT_FALSE(line->isWriteEnabled());
}

} // namespace
