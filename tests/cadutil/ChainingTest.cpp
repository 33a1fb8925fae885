/*
 * Joins loose curves into polylines, flattens curves into straight segments and replaces curves by
 * their offsets. The chaining calls take the curves they use out of the list they are given, so
 * the tests check both the polyline and what remains in the list. Outlines are judged mainly by
 * signed area, where a negative value means clockwise.
 */
#include "tests/cadutil/CurveFixture.h"

using Chaining = CurveFixture;
using testing::ElementsAre;

TEST_F(Chaining, AnyOutlineBecomesOneClockwisePolyline)
{
    const CurvePiece oval = CurvePiece::ellipse({}, {200, 0, 0}, 0.5);
    const CurvePiece blob = Spline({{0, 0, 0}, {150, 5, 0}, {140, 160, 0}, {-10, 90, 0}}, true);
    // The vertex counts include the closing point, which repeats the first: the four sides of the
    // rectangle give 5. Its stray line of length 0.0005 must vanish. The half disc has half of 100
    // squared times pi, so 5000 pi, and the ellipse with half axes 200 and 100 has 20000 pi.
    const struct {
        const char* name;
        CurveChain curves;
        double area;
        int vertices; // 0 for many
    } cases[] = {
        {"shuffled",
         {Line(0, 0, 90, 0), Line(0, 50, 90, 50), Line(7, 7, 7, 7.0005), Line(0, 0, 0, 50), Line(90, 50, 90, 0)},
         4500,
         5},
        {"half disc", {Arc(0, 180), Line(100, 0, -100, 0)}, 5000 * kPi, 3},
        {"arcs against the chain", {Line(100, 0, 0, 0), Arc(0, 90), Arc(90, 180), Line(0, 0, -100, 0)}, 5000 * kPi, 5},
        {"circle", {Circle(0, 0, 50)}, 2500 * kPi, 0},
        {"ellipse in parts", {oval.part(0, 2), oval.part(4, kTwoPi), oval.part(2, 4)}, 20000 * kPi, 0},
        {"spline", {blob}, SignedArea(CurveChain{blob}), 0},
    };
    for (const auto& test : cases) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(test.name);
            // Two copies are needed because each call empties its list.
            EntityList curves = InMemory(test.curves), again = InMemory(test.curves);
            // Negating x and z is a half turn about the y axis, so the outline is seen from behind
            // and its direction reverses. The polyline must come out clockwise all the same.
            for (const auto& curve : curves)
                curve->transformBy(mirrored ? AcGeMatrix3d::scaling(-1, 1, -1) : AcGeMatrix3d());
            AcDbPolyline polyline, straight;
            CCADUtil::CreatePLine(curves, &polyline);
            CCADUtil::CreatePLineNotArc(again, &straight);
            EXPECT_TRUE(curves.empty() && again.empty());
            EXPECT_NEAR(SignedArea(polyline.pieces()), -test.area, test.area * 1e-3);
            // Straight segments cut across the arcs, hence the wider tolerance.
            EXPECT_NEAR(SignedArea(straight.pieces()), -test.area, test.area * 1e-2);
            EXPECT_TRUE(std::ranges::all_of(straight.pieces(), &CurvePiece::isLine));
            EXPECT_THAT(polyline.endPoint(), IsAt(polyline.startPoint()));
            EXPECT_TRUE(test.vertices == 0 || test.vertices == polyline.numVerts());
        }
    }
    EXPECT_THAT(Output(), testing::HasSubstr("AcDbSpline"));
}

TEST_F(Chaining, TakesOverAPolylineAndStopsAtABreak)
{
    EntityList curves = InMemory({Line(0, 0, 0, 50)});
    curves.push_back(std::make_unique<AcDbPolyline>(
        CurveChain{Line(0, 0, 80, 0), CurvePiece::bulged({80, 0, 0}, {80, 50, 0}, 1), Line(80, 50, 0, 50)}, false));
    AcDbPolyline polyline, broken;
    CCADUtil::CreatePLine(curves, &polyline);
    // A bulge of 1 is a half circle, here of radius 25, so the area is 80 times 50 plus 312.5 pi.
    EXPECT_NEAR(SignedArea(polyline.pieces()), -4000 - 312.5 * kPi, 1e-6);

    // The gap of 0.002 ends the chain. The polyline gets no vertices, yet the first line is
    // already gone from the list.
    curves = InMemory({Line(0, 0, 9, 0), Line(9.002, 0, 20, 0)});
    CCADUtil::CreatePLine(curves, &broken);
    EXPECT_EQ(broken.numVerts(), 0);
    EXPECT_THAT(Describe(curves), ElementsAre("9.002,0 20,0"));
}

TEST_F(Chaining, FlatteningFollowsTheCurveWithoutDoublingBack)
{
    const auto curve = AcDbCurve::fromPiece(CurvePiece::ellipse({}, {400, 0, 0}, 0.1, 1, 5));
    curve->setColorIndex(3);
    for (const int reverse : {0, 1}) {
        AcDbPolyline polyline;
        CCADUtil::Spl2PL(curve.get(), 60, 0.1, &polyline, reverse);
        EXPECT_THAT(polyline.startPoint(), IsAt(reverse ? curve->endPoint() : curve->startPoint()));
        // Doubling back would make the polyline longer than the curve, which the distance check
        // below could not show.
        EXPECT_NEAR(polyline.length(), curve->length(), 0.5);
        EXPECT_EQ(polyline.colorIndex(), 3);
        for (const CurvePiece& segment : polyline.pieces())
            EXPECT_THAT(*curve->getClosestPointTo(segment.midPoint()), IsWithin(segment.midPoint(), 0.5));
    }
    const double length = curve->length();
    EXPECT_TRUE(CCADUtil::IsHasMargin(curve.get(), curve->startPoint(), curve->midPoint(), curve->endPoint(), 1));
    AcGePoint3dArray points{curve->startPoint()};
    CCADUtil::GetTrimPt(curve.get(), 0, length, points[0], points, 1);
    // The points found must follow the start point in the order of the curve parameter.
    EXPECT_GT(points.length(), 2);
    EXPECT_TRUE(
        std::ranges::is_sorted(points, {}, [&](const AcGePoint3d& point) { return *curve->getParamAtPoint(point); }));
}

TEST_F(Chaining, OffsetsReplaceTheirCurves)
{
    AcDbObjectIdArray ids{
        Add(std::make_unique<AcDbPolyline>(Rectangle(0, 0, 100, 50), true)), {}, AddLine({0, 0}, {9, 0})};
    CCADUtil::GetOffsetCurve(ids, 3);
    // The results replace the contents of the list, last curve first, and the null id yields
    // nothing. The line is offset by 4.5, one and a half times the distance given.
    ASSERT_THAT(Describe(ids), ElementsAre("0,-4.5 9,-4.5", "0,4.5 9,4.5", "LWPOLYLINE", "LWPOLYLINE"));
    // The outer rectangle lies 3 away on each side: 2 * (106 + 56) = 324.
    EXPECT_NEAR(Peek<AcDbCurve>(ids[2])->length(), 324, 1e-9);
    EXPECT_EQ(Entities().size(), 4u);
}
