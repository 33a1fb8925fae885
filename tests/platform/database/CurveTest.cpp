/*
 * Checks the geometry that the curve classes share: parameters, distances, splitting, offsets,
 * intersections, exploding and transforming. OneOfEach supplies a varied set of curves, and the
 * general tests run the same demands over the whole set; the others use single shapes with results
 * that can be worked out by hand. Slot is the usual polyline, with straight sides and one arc.
 */
#include "platform/database/Arc.h"
#include "platform/database/Database.h"
#include "platform/database/Ellipse.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline3d.h"
#include "platform/database/Region.h"
#include "platform/database/Spline.h"
#include "tests/support/Shapes.h"

#include <gmock/gmock.h>

namespace {

constexpr double kExact = 1e-7;
const AcGeVector3d kUp = AcGeVector3d::kZAxis;

// 100 by 40 counter-clockwise, whose right end is a half circle.
AcDbPolyline Slot(bool closed)
{
    AcDbPolyline slot;
    slot.addVertex({0, 0});
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. Between (100,
    // 0) and (100, 40) its radius is 20 and it reaches x = 120.
    slot.addVertex({100, 0}, 1);
    slot.addVertex({100, 40});
    slot.addVertex({0, 40});
    slot.setClosed(closed);
    return slot;
}

// Includes the awkward kinds: an arc and an ellipse that run across angle zero, an arc with its
// normal turned down, a polyline with fewer bulges than vertices, and one that leaves the plane.
EntityList OneOfEach()
{
    const AcGePoint3dArray points{{0, 0, 0}, {30, 40, 0}, {70, -10, 0}, {100, 20, 0}};
    EntityList curves;
    curves.push_back(std::make_unique<AcDbLine>(points[0], points[1]));
    curves.push_back(std::make_unique<AcDbArc>(points[1], 50, ToRadians(300), ToRadians(60)));
    curves.push_back(std::make_unique<AcDbArc>(points[1], -kUp, 50, 0.5, 2));
    curves.push_back(std::make_unique<AcDbCircle>(points[1], kUp, 50));
    curves.push_back(std::make_unique<AcDbEllipse>(points[1], kUp, AcGeVector3d(60, 30, 0), 0.4, 5, 2));
    curves.push_back(std::make_unique<AcDbSpline>(*Nurbs::through(points)));
    curves.push_back(std::make_unique<AcDbPolyline>(Slot(false)));
    curves.push_back(std::make_unique<AcDbPolyline>(Slot(true)));
    curves.push_back(std::make_unique<AcDb2dPolyline>(Slot(true).points2d(), false, AcGeDoubleArray{-0.3}));
    curves.push_back(std::make_unique<AcDb3dPolyline>(AcGePoint3dArray{points[0], {10, 0, 20}, points[1]}));
    return curves;
}

const AcDbCurve& AsCurve(const std::unique_ptr<AcDbEntity>& entity)
{
    // The cast gives null for anything but a curve, so only curves may be passed.
    return *AcDbCurve::cast(entity.get());
}

TEST(Curve, ParameterDistanceAndPointAgree)
{
    for (const auto& entity : OneOfEach()) {
        const AcDbCurve& curve = AsCurve(entity);
        SCOPED_TRACE(CString(curve.isA()->name()).Utf8());
        // The end itself is left out, because on a closed curve it is the same point as the start
        // and has two parameters.
        for (const double part : {0.0, 0.13, 0.5, 0.97}) {
            const double distance = part * curve.length(), param = curve.getParamAtDist(distance).value();
            const AcGePoint3d point = curve.getPointAtParam(param).value();
            EXPECT_NEAR(curve.getDistAtParam(param).value(), distance, 1e-6);
            EXPECT_NEAR(curve.getParamAtPoint(point).value(), param, 1e-6);
            EXPECT_TRUE(curve.getClosestPointTo(point)->isEqualTo(point, 1e-6));
        }
        EXPECT_TRUE(curve.getPointAtDist(curve.length())->isEqualTo(curve.endPoint(), 1e-6));
        // Values beyond the ends give no result; they are not moved to the nearest end.
        EXPECT_FALSE(curve.getPointAtDist(curve.length() + 0.01));
        EXPECT_FALSE(curve.getParamAtDist(-0.01));
        EXPECT_FALSE(curve.getPointAtParam(curve.endParam() + 0.01));
        EXPECT_FALSE(curve.getParamAtPoint({500, 500, 0}));
    }
}

TEST(Curve, ParametersAreAnglesAndSegmentNumbers)
{
    const AcDbArc acrossZero({}, 10, ToRadians(350), ToRadians(10));
    EXPECT_NEAR(acrossZero.endAngle(), ToRadians(10), kExact);
    // The parameter has to rise along the arc, so it runs from 350 to 370 degrees although the end
    // angle is given as 10.
    EXPECT_NEAR(acrossZero.endParam(), ToRadians(370), kExact);
    EXPECT_THAT(acrossZero.midPoint(), IsAt(10, 0));
    // A full turn must not be reduced to an arc of no length.
    EXPECT_NEAR(AcDbArc({}, 10, 1, 1 + kTwoPi).length(), 10 * kTwoPi, kExact);
    // With the normal down, the arc's own x axis points to the drawing's -x, so angle 0 is at
    // (-10, 0).
    EXPECT_THAT(AcDbArc({}, -kUp, 10, 0, kHalfPi).startPoint(), IsAt(-10, 0));

    EXPECT_EQ(Slot(true).endParam(), 4);
    EXPECT_THAT(*Slot(true).getPointAtParam(1.5), IsAt(120, 20));
    // Parameter 1.5 is halfway along the second segment: 100 for the straight side, then a quarter
    // circle of radius 20, which is 10 times pi.
    EXPECT_NEAR(*Slot(true).getDistAtParam(1.5), 100 + 10 * kPi, kExact);
    EXPECT_FALSE(AcDbPolyline().getPointAtParam(0));
    EXPECT_FALSE(AcDbPolyline().getGeomExtents());
}

TEST(Curve, SplitPiecesCoverTheCurveAndKeepItsProperties)
{
    for (const auto& entity : OneOfEach()) {
        entity->setColorIndex(3);
        const AcDbCurve& curve = AsCurve(entity);
        SCOPED_TRACE(CString(curve.isA()->name()).Utf8());
        const double first = std::lerp(curve.startParam(), curve.endParam(), 0.25);
        const double second = std::lerp(curve.startParam(), curve.endParam(), 0.6);
        // The cuts are out of order, one is repeated and one lies beyond the curve, so just two of
        // them count. They make three pieces of an open curve but two of a closed one.
        const EntityList parts = curve.getSplitCurves({second, first, second, 1e6});

        ASSERT_EQ(parts.size(), curve.isClosed() ? 2u : 3u);
        // The pieces of a closed curve begin at the first cut, and the last piece runs on across
        // the start point. Each must start where the one before it ended.
        AcGePoint3d reached = curve.isClosed() ? *curve.getPointAtParam(first) : curve.startPoint();
        double length = 0;
        for (const auto& part : parts) {
            EXPECT_EQ(part->colorIndex(), 3);
            EXPECT_TRUE(AsCurve(part).startPoint().isEqualTo(reached, 1e-6));
            reached = AsCurve(part).endPoint();
            length += AsCurve(part).length();
        }
        EXPECT_NEAR(length, curve.length(), 1e-6);
        if (!curve.isClosed()) {
            // Cuts at the ends alone divide nothing, and the result is empty, not the whole curve.
            EXPECT_TRUE(curve.getSplitCurves({curve.startParam(), curve.endParam()}).empty());
        }
    }
}

TEST(Curve, APositiveOffsetGoesRightOrOutwards)
{
    const auto extents = [](const AcDbCurve& curve, double by) {
        return *curve.getOffsetCurves(by).at(0)->getGeomExtents();
    };
    // Seen along the line, which runs towards +x, right is -y.
    EXPECT_THAT(extents(AcDbLine({0, 0, 0}, {10, 0, 0}), 3).minPoint(), IsAt(0, -3));
    EXPECT_THAT(extents(AcDbCircle({}, kUp, 10), 3).maxPoint(), IsAt(13, 13));
    // For a circle, outwards does not depend on its normal.
    EXPECT_THAT(extents(AcDbCircle({}, -kUp, 10), 3).maxPoint(), IsAt(13, 13));
    // The parallel of an ellipse is not an ellipse, hence the wider tolerance.
    EXPECT_NEAR(extents(AcDbEllipse({}, kUp, {100, 0, 0}, 0.5), 3).maxPoint().y, 53, 0.01);
    EXPECT_THAT(extents(Slot(true), 3).maxPoint(), IsAt(123, 43));
    EXPECT_THAT(extents(Slot(true), -3).minPoint(), IsAt(3, 3));

    const EntityList parallel = Slot(true).getOffsetCurves(3);
    EXPECT_EQ(AcDbPolyline::cast(parallel.at(0).get())->numVerts(), 4);
    EXPECT_TRUE(AsCurve(parallel[0]).isClosed());
    // The slot is 40 high, so an inward offset of more than 20 leaves nothing. The arc below
    // vanishes likewise when its radius comes to zero.
    EXPECT_TRUE(Slot(true).getOffsetCurves(-25).empty());
    EXPECT_TRUE(AcDbArc({}, 10, 0, 1).getOffsetCurves(-10).empty());
}

TEST(Curve, IntersectsAsSeenFromAbove)
{
    using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;
    const AcDbLine line({-10, 0, 0}, {50, 0, 0}), above({20, 5, 7}, {20, -5, 7}), apart({70, 5, 0}, {70, 9, 0});
    // The other line passes 7 higher; the point is given at the height of the first.
    EXPECT_THAT(*line.intersectWith(above), ElementsAre(AcGePoint3d(20, 0, 0)));
    // Lines that overlap along a stretch have no single point in common, so there is none to
    // report.
    EXPECT_THAT(*line.intersectWith(AcDbLine({20, 0, 0}, {90, 0, 0})), IsEmpty());
    // Extending this line reaches x = 70, but the other stops at y = 5, so both must be extended
    // to meet.
    EXPECT_THAT(*line.intersectWith(apart, AcDb::kExtendThis), IsEmpty());
    EXPECT_THAT(*line.intersectWith(apart, AcDb::kExtendBoth), ElementsAre(IsAt(70, 0)));

    // A corner counts once, and the edges of a region are never extended.
    const AcDbRegion region{PlanarRegion(Slot(true).pieces())};
    EXPECT_THAT(*AcDbLine({-5, -5, 0}, {5, 5, 0}).intersectWith(Slot(true)), ElementsAre(IsAt(0, 0)));
    EXPECT_THAT(*AcDbLine({5, 20, 0}, {6, 20, 0}).intersectWith(region, AcDb::kExtendBoth),
                UnorderedElementsAre(IsAt(0, 20), IsAt(120, 20)));
    EXPECT_THAT(*region.intersectWith(above), ElementsAre(IsAt(20, 0)));
}

TEST(Curve, ExplodedArcsRunCounterClockwiseAndDotsAreDropped)
{
    // The first two vertices coincide, and that segment is dropped. The bulge of -1 makes a
    // clockwise half circle from (0, 0) to (20, 0), which passes above through (10, 10); as an arc
    // it is turned round to run the other way.
    const AcDb2dPolyline polyline({{0, 0}, {0, 0}, {20, 0}, {20, 30}}, false, {0, -1});
    const EntityList pieces = polyline.explode();
    ASSERT_EQ(pieces.size(), 2u);
    const auto* arc = AcDbArc::cast(pieces[0].get());
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->normal(), kUp);
    EXPECT_THAT(arc->midPoint(), IsAt(10, 10));
    EXPECT_TRUE(pieces[1]->isExactly<AcDbLine>());
}

TEST(Curve, ArcsRefuseToBeStretched)
{
    const AcGeMatrix3d stretch = AcGeMatrix3d::scaling(2, 1, 1);
    AcDbArc arc({1, 0, 0}, 10, 0, 1);
    EXPECT_EQ(arc.transformBy(stretch), Acad::eCannotScaleNonUniformly);
    // A refused transformation must leave the arc unchanged.
    EXPECT_THAT(arc.center(), IsAt(1, 0));
    EXPECT_EQ(Slot(true).transformBy(stretch), Acad::eCannotScaleNonUniformly);
    // Only its own plane matters.
    EXPECT_EQ(arc.transformBy(AcGeMatrix3d::scaling(-2, 2, 1)), Acad::eOk);
    // The start (11, 0) goes to (-22, 0). Mirroring reverses the direction, so the ends change
    // places and it becomes the end point.
    EXPECT_THAT(arc.endPoint(), IsAt(-22, 0));
}

} // namespace
