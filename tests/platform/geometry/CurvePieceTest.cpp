/*
 * Checks lines, arcs, ellipses and splines through one common set of operations: measuring,
 * finding points, splitting, reversing, offsetting and flattening. OneOfEach supplies a sample of
 * each awkward kind and ParamAt turns a share of the range into a parameter, so the same checks
 * run on them all. Further tests cover arcs and splines built from points, the refusal of bad
 * spline data, and the matrices that place curves in space. Expected values come from dense
 * sampling, plain geometry or tabulated points.
 */
#include "platform/geometry/CurvePiece.h"

#include "tests/support/SampleCurves.h"

#include <array>
#include <map>

namespace {

// A quarter of the circle of radius 100.
CurvePiece RationalQuarter()
{
    // The middle weight, the cosine of 45 degrees, makes this quadratic an exact circular arc;
    // with equal weights it would be a parabola.
    return CurvePiece::spline(
        *Nurbs::create(2, {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {0, 0, 0, 1, 1, 1}, {1, std::sqrt(0.5), 1}));
}

std::map<std::string, CurvePiece> OneOfEach()
{
    // The arc from 5 to 2 and the ellipse from 5 to 4 run through the zero angle, so their end
    // parameter cannot simply be taken as the smaller number. The unclamped spline is defined
    // between knots 2 and 4 and does not begin at its first control point.
    return {
        {"line", CurvePiece::line({1, 2, 3}, {40, 50, 6})},
        {"arc across zero", CurvePiece::arc({10, 20, 0}, 50, 5, 2)},
        {"mirrored arc", CurvePiece::arc({10, 20, 0}, 50, 1, 3, {0, 0, -1})},
        {"clockwise bulge", CurvePiece::bulged({0, 0, 0}, {100, 30, 0}, -2)},
        {"ellipse", CurvePiece::ellipse({5, 5, 0}, {300, 100, 0}, 0.2, 5, 4)},
        {"spline", Spline({{0, 0, 0}, {100, 80, 0}, {250, -60, 0}, {300, 40, 0}})},
        {"rational spline", RationalQuarter()},
        {"unclamped spline", CurvePiece::spline(*Nurbs::create(2, {{0, 0, 0}, {50, 90, 0}, {90, 0, 0}, {200, 40, 0}},
                                                               {0, 1, 2, 3, 4, 5, 6}))},
    };
}

double ParamAt(const CurvePiece& curve, double share)
{
    return std::lerp(curve.startParam(), curve.endParam(), share);
}

} // namespace

TEST(CurvePiece, MeasuresAgreeWithDenseSampling)
{
    for (const auto& [name, drawn] : OneOfEach()) {
        for (const AcGeMatrix3d& placement : Placements()) {
            SCOPED_TRACE(name);
            const CurvePiece curve = drawn.transformed(placement);
            AcDbExtents sampled(curve.startPoint(), curve.startPoint());
            double length = 0;
            // Chords are never longer than the curve and sampled extents never larger than the
            // true ones, so both approach the answer from below; with 4000 steps the gap stays
            // under the tolerance.
            for (int i = 1; i <= 4000; ++i) {
                const AcGePoint3d point = curve.pointAt(ParamAt(curve, i / 4000.0));
                length += point.distanceTo(curve.pointAt(ParamAt(curve, (i - 1) / 4000.0)));
                sampled.addPoint(point);
            }
            EXPECT_NEAR(curve.length(), length, 1e-3);
            EXPECT_THAT(curve.extents().minPoint(), IsWithin(sampled.minPoint(), 1e-3));
            EXPECT_THAT(curve.extents().maxPoint(), IsWithin(sampled.maxPoint(), 1e-3));

            const double t = ParamAt(curve, 0.37);
            EXPECT_NEAR(curve.paramAtDistance(curve.distanceAt(t)), t, 1e-8);
            // A point that is not found becomes -1 and shows as a failed comparison, where value()
            // would throw.
            EXPECT_NEAR(curve.paramAt(curve.pointAt(t)).value_or(-1), t, 1e-7);
            // The offset is square to the curve and 2 units long, so the nearest point must be the
            // one it started from, and the shifted point itself must not count as lying on the
            // curve.
            const AcGePoint3d beside = curve.pointAt(t) + curve.derivativeAt(t).crossProduct({0, 0, 1}).normal() * 2;
            EXPECT_THAT(curve.closestPoint(beside), IsAt(curve.pointAt(t)));
            EXPECT_FALSE(curve.paramAt(beside));
        }
    }
}

TEST(CurvePiece, DerivedPiecesKeepTheShape)
{
    // The axes are neither square to each other nor of equal length, they mirror, and one leaves
    // the plane. An arc therefore turns into an ellipse, so its parameters have to be worked out
    // anew.
    const AcGeMatrix3d shear = AcGeMatrix3d::coordSystem({7, 8, 9}, {-2, 0.5, 0}, {0.3, 1, 0.2}, {0, 0, 1});
    for (const auto& [name, curve] : OneOfEach()) {
        SCOPED_TRACE(name);
        const AcGePoint3d point = curve.pointAt(ParamAt(curve, 0.3));
        const CurvePiece sheared = curve.transformed(shear), reversed = curve.reversed();
        EXPECT_THAT(sheared.pointAt(ParamAt(sheared, 0.3)), IsAt(shear * point));
        EXPECT_THAT(reversed.pointAt(ParamAt(reversed, 0.7)), IsAt(point));

        // The repeated 0.6, the cut at the very end and the -5 outside the range add no pieces,
        // which leaves one cut and two parts. Their middles fall at shares 0.3 and 0.8 of the
        // whole.
        const CurveChain parts = curve.split({ParamAt(curve, 0.6), curve.endParam(), ParamAt(curve, 0.6), -5});
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_THAT(parts[0].midPoint(), IsAt(point));
        EXPECT_THAT(parts[1].midPoint(), IsAt(curve.pointAt(ParamAt(curve, 0.8))));

        // Z crossed with the direction of travel points left, the side of a positive offset. The
        // looser tolerance allows for curves whose offset is not a curve of the same kind.
        const AcGePoint3d left =
            point + AcGeVector3d::kZAxis.crossProduct(curve.derivativeAt(ParamAt(curve, 0.3))).normal() * 3;
        EXPECT_TRUE(curve.offset(3)->paramAt(left, 0.01));

        std::vector<AcGePoint3d> points;
        curve.flatten(0.05, points);
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_TRUE(curve.paramAt(MidPoint(points[i - 1], points[i]), 0.05));
    }
}

TEST(CurvePiece, ArcsFromPointsAndBulges)
{
    const auto arc = CurvePiece::arcThrough({0, 0, 0}, {10, 10, 0}, {20, 0, 0});
    // Going from (0, 0) over the top to (20, 0) is clockwise, hence the bulge of -1 for a half
    // circle. On such an arc the right side is the inner one, so an offset of -10 would use up the
    // whole radius and gives nothing.
    EXPECT_THAT(arc->conic()->center, IsAt({10, 0, 0}));
    EXPECT_NEAR(arc->bulge(), -1, 1e-12);
    EXPECT_NEAR(arc->facing({0, 0, 1}).endParam(), kPi, 1e-12);
    EXPECT_FALSE(CurvePiece::arcThrough({0, 0, 0}, {1, 1, 0}, {3, 3, 0}));
    EXPECT_FALSE(arc->offset(-10));
    // The cuts come unsorted. The last piece runs from 4 through the zero angle to 1, so its
    // length is 2π - 4 + 1.
    EXPECT_NEAR(Circle(0, 0, 1).split({4, 1}).back().length(), kTwoPi - 3, 1e-12);
}

TEST(CurvePiece, SplinesPassThroughTheirFitPointsAndRefuseNonsense)
{
    // The doubled point gives a chord of length zero, which must not break the knots derived from
    // chord lengths.
    const std::vector<AcGePoint3d> points{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {130, 90, 0}, {-20, 60, 0}};
    const CurvePiece ring = Spline(points, true);
    for (const AcGePoint3d& point : points)
        EXPECT_TRUE(ring.paramAt(point));
    // Equal derivatives at both ends mean that the ring closes without a kink.
    EXPECT_TRUE(ring.derivativeAt(ring.startParam()).isEqualTo(ring.derivativeAt(ring.endParam())));
    EXPECT_TRUE(Nurbs::through(points, {0, 5, 0})->at(0).derivative.isParallelTo({0, 1, 0}));
    EXPECT_NEAR(RationalQuarter().length(), 50 * kPi, 1e-7);

    const std::vector<AcGePoint3d> two{{0, 0, 0}, {1, 0, 0}};
    // Degree 1 with two points needs four knots, and three are given. The next set has enough, but
    // its range from 1 to 1 is empty. After that come a weight of zero and a degree 2 curve with
    // too few points.
    EXPECT_FALSE(Nurbs::create(1, two, {0, 0, 1}));
    EXPECT_FALSE(Nurbs::create(1, two, {0, 1, 1, 2}));
    EXPECT_FALSE(Nurbs::create(1, two, {0, 0, 1, 1}, {1, 0}));
    EXPECT_FALSE(Nurbs::create(2, two, {0, 0, 0, 1, 1}));
}

// Points at shares of the parameter range, worked out by ezdxf's interpolation through fit points: chord lengths as
// knots, a given tangent as the direction at its end, and a free end leaving as the first or last three points suggest.
TEST(CurvePiece, SplinesThroughFitPointsAreTheUsualOnes)
{
    struct Case {
        const char* name;
        std::vector<AcGePoint3d> fitPoints;
        AcGeVector3d startTangent, endTangent;
        std::array<AcGePoint3d, 4> expected;
    };
    constexpr std::array kShares{0.1, 0.37, 0.5, 0.83};
    const std::vector<AcGePoint3d> wave{{0, 0, 0}, {30, 40, 0}, {70, -10, 0}, {100, 20, 0}, {130, 0, 0}};
    const Case cases[] = {
        {"free ends",
         wave,
         {},
         {},
         {{{8.764840845, 20.833802184, 0},
           {44.084199600, 25.248676179, 0},
           {59.323614084, -2.261507648, 0},
           {102.956655670, 20.390797436, 0}}}},
        {"a panel's top edge",
         {{0, 600, 0}, {250, 660, 0}, {600, 690, 0}, {950, 660, 0}, {1200, 600, 0}},
         {},
         {},
         {{{116.488806677, 634.751660587, 0},
           {442.157007651, 683.294171256, 0},
           {600, 690, 0},
           {999.801313295, 651.756370741, 0}}}},
        {"three points out of the plane",
         {{0, 0, 0}, {100, 50, 20}, {150, 200, -30}},
         {},
         {},
         {{{26.230503859, 3.662562561, 9.783391669},
           {92.805419344, 42.463013148, 20.452138200},
           {115.411761656, 70.874250413, 16.761534930},
           {143.811311495, 155.372455081, -11.301801381}}}},
        {"a start tangent only",
         wave,
         {0, 5, 0},
         {},
         {{{6.331570526, 21.184215081, 0},
           {44.956405182, 25.123070700, 0},
           {59.784943210, -2.327943207, 0},
           {102.967862987, 20.389183481, 0}}}},
        {"both tangents",
         wave,
         {0, 1, 0},
         {2, 0, 0},
         {{{6.372342345, 21.260397922, 0},
           {44.679601649, 24.605858568, 0},
           {59.374617704, -3.094643428, 0},
           {102.487930214, 19.492420892, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Nurbs curve = *Nurbs::through(c.fitPoints, c.startTangent, c.endTangent);
        // The parameter starts at 0, so multiplying its end by the share is enough. The tangents
        // (0, 5, 0) and (2, 0, 0) supply directions, and their lengths do not count.
        for (std::size_t i = 0; i < kShares.size(); ++i)
            EXPECT_LT(curve.at(curve.endParam() * kShares[i]).point.distanceTo(c.expected[i]), 1e-6) << kShares[i];
    }

    // Three points in a row, spaced so that the estimate vanishes, still make the straight line.
    const Nurbs straight = *Nurbs::through(std::vector<AcGePoint3d>{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    // The chords are 1 and 3 long, giving knots at 0, 1 and 4; the parameter then equals x along
    // the line.
    EXPECT_NEAR(straight.at(2.5).point.distanceTo({2.5, 0, 0}), 0, 1e-9);
    EXPECT_TRUE(straight.at(0).derivative.isParallelTo({1, 0, 0}));
}

TEST(CurvePiece, FlatteningIsBounded)
{
    std::vector<AcGePoint3d> points;
    // Such a radius with such a tolerance, or a tolerance of 0, would call for an endless number
    // of segments. Both calls append to the same list, so the limit covers their sum.
    Circle(0, 0, 1e200).flatten(1e-300, points);
    Circle(0, 0, 1e9).flatten(0, points);
    EXPECT_LT(points.size(), 5000u);
}

TEST(Matrix, ObjectCoordinatesFollowTheArbitraryAxisRule)
{
    // For a normal straight down, the X axis becomes (-1, 0, 0) while Y stays, so (1, 2, 3) maps
    // to (-1, 2, -3). The normal (2, 0, 0) is brought to unit length first, or the height 3 would
    // come out as 6.
    EXPECT_THAT(AcGeMatrix3d::planeToWorld({0, 0, -1}) * AcGePoint3d(1, 2, 3), IsAt({-1, 2, -3}));
    EXPECT_THAT(AcGeMatrix3d::planeToWorld({2, 0, 0}) * AcGePoint3d(1, 2, 3), IsAt({3, 1, 2}));
    const AcGeMatrix3d matrix = AcGeMatrix3d::rotation(kHalfPi, {0, 0, 1}, {1, 1, 0}) * AcGeMatrix3d::scaling(2, 3, 4);
    // The right factor acts first: scaling gives (2, 3, 4), and the quarter turn about (1, 1)
    // takes that to (-1, 2, 4).
    EXPECT_EQ(matrix * AcGePoint3d(1, 1, 1), AcGePoint3d(-1, 2, 4));
    EXPECT_THAT(matrix.inverse() * AcGePoint3d(-1, 2, 4), IsAt({1, 1, 1}));
}
