#include "platform/geometry/CurvePiece.h"

#include "tests/support/SampleCurves.h"

#include <map>

namespace {

// A quarter of the circle of radius 100.
CurvePiece RationalQuarter()
{
    return CurvePiece::spline(
        *Nurbs::create(2, {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {0, 0, 0, 1, 1, 1}, {1, std::sqrt(0.5), 1}));
}

std::map<std::string, CurvePiece> OneOfEach()
{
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
            EXPECT_NEAR(curve.paramAt(curve.pointAt(t)).value_or(-1), t, 1e-7);
            const AcGePoint3d beside = curve.pointAt(t) + curve.derivativeAt(t).crossProduct({0, 0, 1}).normal() * 2;
            EXPECT_THAT(curve.closestPoint(beside), IsAt(curve.pointAt(t)));
            EXPECT_FALSE(curve.paramAt(beside));
        }
    }
}

TEST(CurvePiece, DerivedPiecesKeepTheShape)
{
    const AcGeMatrix3d shear = AcGeMatrix3d::coordSystem({7, 8, 9}, {-2, 0.5, 0}, {0.3, 1, 0.2}, {0, 0, 1});
    for (const auto& [name, curve] : OneOfEach()) {
        SCOPED_TRACE(name);
        const AcGePoint3d point = curve.pointAt(ParamAt(curve, 0.3));
        const CurvePiece sheared = curve.transformed(shear), reversed = curve.reversed();
        EXPECT_THAT(sheared.pointAt(ParamAt(sheared, 0.3)), IsAt(shear * point));
        EXPECT_THAT(reversed.pointAt(ParamAt(reversed, 0.7)), IsAt(point));

        const CurveChain parts = curve.split({ParamAt(curve, 0.6), curve.endParam(), ParamAt(curve, 0.6), -5});
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_THAT(parts[0].midPoint(), IsAt(point));
        EXPECT_THAT(parts[1].midPoint(), IsAt(curve.pointAt(ParamAt(curve, 0.8))));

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
    EXPECT_THAT(arc->conic()->center, IsAt({10, 0, 0}));
    EXPECT_NEAR(arc->bulge(), -1, 1e-12);
    EXPECT_NEAR(arc->facing({0, 0, 1}).endParam(), kPi, 1e-12);
    EXPECT_FALSE(CurvePiece::arcThrough({0, 0, 0}, {1, 1, 0}, {3, 3, 0}));
    EXPECT_FALSE(arc->offset(-10));
    EXPECT_NEAR(Circle(0, 0, 1).split({4, 1}).back().length(), kTwoPi - 3, 1e-12);
}

TEST(CurvePiece, SplinesPassThroughTheirFitPointsAndRefuseNonsense)
{
    const std::vector<AcGePoint3d> points{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {130, 90, 0}, {-20, 60, 0}};
    const CurvePiece ring = Spline(points, true);
    for (const AcGePoint3d& point : points)
        EXPECT_TRUE(ring.paramAt(point));
    EXPECT_TRUE(ring.derivativeAt(ring.startParam()).isEqualTo(ring.derivativeAt(ring.endParam())));
    EXPECT_TRUE(Nurbs::through(points, {0, 5, 0})->at(0).derivative.isParallelTo({0, 1, 0}));
    EXPECT_NEAR(RationalQuarter().length(), 50 * kPi, 1e-7);

    const std::vector<AcGePoint3d> two{{0, 0, 0}, {1, 0, 0}};
    EXPECT_FALSE(Nurbs::create(1, two, {0, 0, 1}));
    EXPECT_FALSE(Nurbs::create(1, two, {0, 1, 1, 2}));
    EXPECT_FALSE(Nurbs::create(1, two, {0, 0, 1, 1}, {1, 0}));
    EXPECT_FALSE(Nurbs::create(2, two, {0, 0, 0, 1, 1}));
}

TEST(CurvePiece, FlatteningIsBounded)
{
    std::vector<AcGePoint3d> points;
    Circle(0, 0, 1e200).flatten(1e-300, points);
    Circle(0, 0, 1e9).flatten(0, points);
    EXPECT_LT(points.size(), 5000u);
}

TEST(Matrix, ObjectCoordinatesFollowTheArbitraryAxisRule)
{
    EXPECT_THAT(AcGeMatrix3d::planeToWorld({0, 0, -1}) * AcGePoint3d(1, 2, 3), IsAt({-1, 2, -3}));
    EXPECT_THAT(AcGeMatrix3d::planeToWorld({2, 0, 0}) * AcGePoint3d(1, 2, 3), IsAt({3, 1, 2}));
    const AcGeMatrix3d matrix = AcGeMatrix3d::rotation(kHalfPi, {0, 0, 1}, {1, 1, 0}) * AcGeMatrix3d::scaling(2, 3, 4);
    EXPECT_EQ(matrix * AcGePoint3d(1, 1, 1), AcGePoint3d(-1, 2, 4));
    EXPECT_THAT(matrix.inverse() * AcGePoint3d(-1, 2, 4), IsAt({1, 1, 1}));
}
