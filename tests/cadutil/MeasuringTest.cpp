/*
 * Pins the measuring helpers of CCADUtil to exact results on small inputs whose answers can be
 * worked out by hand. Where a helper has a tolerance, a table puts one case just inside it and one
 * just outside, so a changed limit shows up as a changed 0 or 1. The helpers report through return
 * values or output arguments, and the tests compare those directly.
 */
#include "cadutil/CADUtil.h"
#include "platform/database/Arc.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/RadialDimension.h"
#include "platform/database/Region.h"
#include "tests/support/EditorFixture.h"

using Measuring = EditorFixture;

// The lowest y and the highest x both belong to the last point, so a loop that stops one short
// would give (0, 0) and (1, 1).
TEST_F(Measuring, TheLastPointCountsForTheBounds)
{
    AcGePoint2d low, high;
    CCADUtil::GetMinMaxPt({{0, 0}, {1, 1}, {5, -3}}, low, high);
    EXPECT_EQ(low, AcGePoint2d(0, -3));
    EXPECT_EQ(high, AcGePoint2d(5, 1));
}

TEST_F(Measuring, BoxTestsAllowATinyOvershootOnlyWhereTheyHaveATolerance)
{
    const AcGePoint3d low(0, 0, 0), high(100, 50, 0), inside(50, 25, 0);
    const AcDbExtents box(low, high);
    // A box includes itself. An overshoot of 0.00002, at the low x or at the high y, is refused,
    // but 0.000005 passes, so the tolerance lies between the two.
    const struct {
        AcDbExtents inner;
        int included;
    } inners[] = {{box, 1}, {{{-2e-5, 0, 0}, high}, 0}, {{low, {100, 50.00002, 0}}, 0}, {{{-5e-6, 0, 0}, high}, 1}};
    for (const auto& [inner, included] : inners)
        EXPECT_EQ(CCADUtil::ExtInclude(inner, box), included) << inner.minPoint().x << " " << inner.maxPoint().y;

    // The tolerant test wants its corners in order; the exact one takes them either way.
    EXPECT_EQ(std::tuple(CCADUtil::PointInRect(inside, low, high), CCADUtil::PointInRect(inside, high, low)),
              std::tuple(1, 0));
    EXPECT_EQ(CCADUtil::PointInRect({100.000005, 50, 0}, low, high), 1);
    for (const auto& [first, second] : {std::pair(low, high), std::pair(high, low)}) {
        EXPECT_EQ(CCADUtil::PointInRectIncludeEdge(high, first, second), 1);
        // The same point 0.000005 outside that the tolerant test accepts is refused here, while
        // the corner itself counts as inside.
        EXPECT_EQ(CCADUtil::PointInRectIncludeEdge({100.000005, 50, 0}, first, second), 0);
    }

    // An x only 0.00005 apart counts as level, so the lower y decides, although that point has the
    // larger x.
    EXPECT_EQ(CCADUtil::GetMinPoint({0, 5, 0}, {0.00005, 2, 0}), AcGePoint3d(0.00005, 2, 0));
    EXPECT_EQ(CCADUtil::GetMinPoint({0, 5, 1}, {0, 5, 2}), AcGePoint3d(0, 5, 1));
    const AcGePoint3dArray square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(CCADUtil::IsAntiClockWise(square), 1);
    EXPECT_EQ(CCADUtil::IsAntiClockWise({square[3], square[2], square[1], square[0]}), 0);
}

TEST_F(Measuring, CurvesAreSampledEveryTenMillimetresOrEveryTenth)
{
    // A length of 25 gives points at 0, 10, 20 and 25, and 30 gives no second point at its end. A
    // length of 5 is cut into tenths, 11 points 0.5 apart. A line of no length still gives two
    // points, and the count is capped for huge lengths.
    const std::pair<double, int> cases[] = {{25, 4}, {30, 4}, {5, 11}, {0, 2}, {1e15, 100'001}};
    for (const auto& [length, count] : cases) {
        const AcDbLine line({0, 0, 0}, {length, 0, 0});
        AcGePoint3dArray points;
        CCADUtil::GetCurvePoints(&line, points);
        EXPECT_EQ(points.length(), count) << length;
    }
}

TEST_F(Measuring, ACurveIsInARegionWhenItsEndsAre)
{
    const RegionList regions = AcDbRegion::createFromCurves(AddRectangle({1000, 1000}, {1600, 1300}));
    const AcDbRegion* panel = regions.at(0).get();
    // Shorter than its start angle in radians, which a probe by distance would overshoot.
    const AcDbArc tiny({1300, 1100, 0}, 2, 5, 5.5);
    const AcDbLine edge({1000, 1000, 0}, {1600, 1000, 0});
    // Starts inside the panel and ends 100 beyond its right side at x 1600. The line before it
    // runs along the boundary, which counts as inside.
    const AcDbLine leaving({1300, 1100, 0}, {1700, 1100, 0});
    EXPECT_EQ(CCADUtil::IsCurveInReg(&tiny, panel), 1);
    EXPECT_EQ(CCADUtil::IsCurveInReg(&edge, panel), 1);
    EXPECT_EQ(CCADUtil::IsCurveInReg(&leaving, panel), 0);
    EXPECT_EQ(CCADUtil::GetMinPoint(panel), AcGePoint3d(1000, 1000, 0));
    EXPECT_TRUE(CCADUtil::GetCenterPoint(panel).isEqualTo({1300, 1150, 0}));
}

TEST_F(Measuring, SlantedAndParallelLines)
{
    const AcDbLine level({0, 0, 0}, {100, 0, 0});
    // A rise of 0.005 over 100 still counts as level, 0.02 as slanted. The last line runs at 45
    // degrees, but with offsets of only 0.4 it is not called slanted. Drawing a line backwards
    // does not stop it from being parallel.
    const struct {
        AcGePoint3d end;
        int slanted, parallel;
    } cases[] = {{{100, 0.005, 0}, 0, 1}, {{100, -0.02, 0}, 1, 1}, {{-100, 0.9, 0}, 1, 1}, {{100, 3.5, 0}, 1, 0},
                 {{0.3, 100, 0}, 1, 0},   {{0.005, 100, 0}, 0, 0}, {{0.4, 0.4, 0}, 0, 0}};
    for (const auto& c : cases) {
        const AcDbLine line({0, 0, 0}, c.end);
        EXPECT_EQ(CCADUtil::IsEvenLine(&line), c.slanted) << c.end.y;
        EXPECT_EQ(CCADUtil::IsLineSimilarParallel(&line, &level, 1), c.parallel) << c.end.y;
    }
}

TEST_F(Measuring, ADimensionIsAnchoredOnPointsOrInLineWithThem)
{
    const AcGePoint3dArray corners{{0, 0, 0}, {600, 300, 0}};
    // Only the coordinate along the measuring direction counts: at angle 0 the points match in x
    // whatever their y, with 0.05 allowed and 0.2 not. At a right angle y decides. The dimension
    // at 0.5 radians follows neither axis and passes although its points are near no corner.
    const struct {
        double angle;
        AcGePoint3d first, second;
        int anchored;
    } cases[] = {{0, {0, 50, 0}, {600.05, 50, 0}, 1},
                 {kPi, {0, 0, 0}, {600.2, 300, 0}, 0},
                 {kHalfPi, {70, 0, 0}, {70, 300, 0}, 1},
                 {3 * kHalfPi, {0, 0, 0}, {600, 299, 0}, 0},
                 {0.5, {7, 7, 0}, {9, 9, 0}, 1}};
    for (const auto& c : cases) {
        const AcDbRotatedDimension dimension(c.angle, c.first, c.second);
        EXPECT_EQ(CCADUtil::DimContains(corners, &dimension), c.anchored) << c.angle;
    }
}

TEST_F(Measuring, ABlockCanBeMeasuredWithoutItsFarRadii)
{
    EntityList contents;
    contents.push_back(std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(600, 300, 0)));
    // Reaches 8400 past the end of the line, so that it alone decides the width when it is
    // counted.
    contents.push_back(std::make_unique<AcDbRadialDimension>(AcGePoint3d(600, 150, 0), AcGePoint3d(9000, 150, 0)));
    const AcDbBlockReference reference({}, CCADUtil::MakeABlock(nullptr, std::move(contents)));
    AcDbExtents box;
    ASSERT_TRUE(CCADUtil::GetBlkRefGeomExtent(&reference, box, 0));
    EXPECT_GE(box.width(), 9000);
    // The box still holds the wide result, so the call has to replace it and not merely extend it
    // to get back to 600.
    CCADUtil::GetBlkRefGeomExtent(&reference, box, 1);
    EXPECT_EQ(box.width(), 600);
}
