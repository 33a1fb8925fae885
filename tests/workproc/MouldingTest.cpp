/*
 * Checks how the section and the plan of a moulding become strips, process lines and sections laid
 * flat. Most cases draw both as plain lines, run the command through Draw and then examine the
 * entities of model space. One case calls GetDetailRegions by itself, and the last gives
 * DevelopStrips two polylines without any drawing.
 */
#include "workproc/Moulding.h"

#include "base/LayerNames.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"
#include "tests/support/EditorFixture.h"

namespace {

using testing::DoubleNear, testing::ElementsAre, testing::UnorderedElementsAre;

// Only the first vertex gets the bulge, so at most the first segment is an arc.
AcDbPolyline Through(const AcGePoint2dArray& points, double firstBulge = 0)
{
    AcDbPolyline polyline;
    for (const AcGePoint2d& point : points)
        polyline.addVertex(point, polyline.numVerts() == 0 ? firstBulge : 0);
    return polyline;
}

class MouldingTest : public EditorFixture {
protected:
    // Steps 20, 30 and 20 wide, below the plan. Only the first is taller than wide.
    static void AddSection()
    {
        // Together the steps are 70 wide, which is what the depth of a plan is compared with.
        AddRectangle({0, -1000}, {20, -950});
        AddRectangle({20, -1000}, {50, -975});
        AddRectangle({50, -1000}, {70, -990});
    }

    // The first window takes the section and the second the plan, each closed by an empty line.
    // Their ranges of y do not meet, so a plan has to stay above -100 and a section below -900.
    void Draw() { Run(CreateMouldingProcCurve, {"W -100,-1100 500,-900", "", "W -100,-100 2000,2000", ""}); }

    // The red or process polylines, each as its length.
    static std::vector<double> Lengths(const CString& layer)
    {
        std::vector<double> lengths;
        for (const AcDbPolyline* polyline : Entities<AcDbPolyline>()) {
            if (polyline->layer() == layer && polyline->colorIndex() == AcCmColor::kRed)
                lengths.push_back(std::round(polyline->length()));
        }
        return lengths;
    }
};

TEST_F(MouldingTest, DrawsTheStepsAlongAStraightRunAndSetsThemOut)
{
    AddSection();
    // The extra 0.05 is still accepted as a fit for 70; the 70.2 of a later case is not.
    AddRectangle({0, 0}, {1000, 70.05});
    Draw();

    std::vector<double> heights;
    for (const AcDbPolyline* line : Entities<AcDbPolyline>()) {
        if (line->layer() == kProcessLayer && line->lineWeight() == 5)
            heights.push_back(std::round(line->startPoint().y));
    }
    // The steps meet at 20 and at 20 + 30 = 50 across the plan, and each joint is expected twice.
    EXPECT_THAT(heights, UnorderedElementsAre(20, 20, 50, 50));

    // Each section lies flat, 200 below the middle of its stone; the tall one is turned about its corner.
    std::vector<double> corners;
    for (const AcDbRegion* step : Entities<AcDbRegion>()) {
        const AcDbExtents box = *step->getGeomExtents();
        EXPECT_NEAR(box.minPoint().y, -200, 1e-6);
        EXPECT_GT(box.width(), box.height());
        // The step of 20 by 50 is 50 wide once turned, so 45 tells it from those of 30 and 20. It
        // is measured at its right edge, the others at their left, and the places come out 1500
        // apart.
        corners.push_back(std::round(box.width() > 45 ? box.maxPoint().x : box.minPoint().x));
    }
    EXPECT_THAT(corners, UnorderedElementsAre(2000, 3500, 5000));
    // Four rectangles of four lines were drawn; the command adds six lines.
    EXPECT_EQ(Entities<AcDbLine>().size(), 16u + 3 * 2);
    EXPECT_THAT(Output(), testing::ContainsRegex("得到3个面域.*得到1个面域"));
}

TEST_F(MouldingTest, ATallStepGetsAStripForEachLegOfAMitredRun)
{
    AddRectangle({0, -1000}, {70, -900});
    Add(Through({{0, 0}, {1000, 0}, {1000, 600}, {930, 600}, {930, 70}, {0, 70}, {0, 0}}).clone());
    // The mitre cuts the plan into a leg of 1000 and one of 600, and each is expected to give two
    // red polylines of its length.
    AddLine({1000, 0}, {930, 70});
    Draw();

    EXPECT_THAT(Lengths(L"0"), UnorderedElementsAre(1000, 1000, 600, 600));
    // A section of one step has no joint to mark.
    EXPECT_THAT(Lengths(kProcessLayer), ElementsAre());
    EXPECT_THAT(Output(), testing::Not(testing::HasSubstr("得到1个面域")));
}

TEST_F(MouldingTest, LeavesNothingWhenThePlanDoesNotFitTheSection)
{
    AddSection();
    AddRectangle({0, 0}, {1000, 70.2});
    Draw();
    // These are the 16 lines drawn above, so neither a region nor a strip stays behind.
    EXPECT_EQ(Entities().size(), 16u);
}

TEST_F(MouldingTest, LeavesTheSectionWhereItIsWhenTheLegsDoNotJoin)
{
    AddRectangle({0, -1000}, {70, -900});
    AddRectangle({0, 0}, {1000, 70});
    AddRectangle({0, 500}, {1000, 570});
    Draw();
    // Twelve drawn lines and the region of the section, which must not have been moved or turned.
    ASSERT_EQ(Entities().size(), 13u);
    EXPECT_EQ(Entities<AcDbRegion>().at(0)->getGeomExtents(), AcDbExtents({0, -1000, 0}, {70, -900, 0}));
}

TEST_F(MouldingTest, TrianglesAndFramesAreNoSteps)
{
    AddSection();
    // Closes a triangle in the corner between the second and third steps. The rectangle after it
    // surrounds the whole section, and neither may add to the three steps.
    AddLine({70, -990}, {50, -975});
    AddRectangle({-50, -1050}, {200, -920});
    AcDbObjectIdArray steps;
    Run([&] { GetDetailRegions(steps); }, {"ALL", ""});
    EXPECT_EQ(steps.length(), 3);
}

TEST(MouldingStrips, MeasureSlantedLegsAlongThemselvesAndStartAtTheFirstStraightOne)
{
    // The leading arc is skipped, which leaves two legs and three vertices. The legs of the first
    // curve are 500 each; those of the second are 510, from 306 and 408, and 500. The strip has to
    // be 510 + 500 = 1010 long, not 1000.
    const auto strips = DevelopStrips(Through({{-50, 0}, {0, 0}, {300, 400}, {600, 800}}, 0.3),
                                      Through({{-50, -10}, {2, -14}, {308, 394}, {608, 794}}, 0.3));
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].numVerts(), 3);
    EXPECT_EQ(strips[0].startPoint(), AcGePoint3d());
    EXPECT_THAT(strips[0].length(), DoubleNear(1010, 1e-9));
}

} // namespace
