/*
 * Checks planar regions, their booleans and the faces found among loose curves against areas
 * worked out by hand. Shapes are moved by the matrices of Placements() before they are measured,
 * so the expected areas and edge counts have to hold wherever a shape lands. Tables of cases drive
 * the booleans and the face search; smaller tests look at merged edges and at the islands around a
 * point.
 */
#include "platform/geometry/Faces.h"
#include "tests/support/SampleCurves.h"

using enum BooleanOperation;
using testing::DoubleNear;
using testing::Pointwise;

namespace {

PlanarRegion Box(double x, double y, double width, double height)
{
    return PlanarRegion(Rectangle(x, y, width, height));
}

PlanarRegion Frame()
{
    // The hole comes before the outer loop, so fromLoops has to find out which is which. 100 * 100
    // - 20 * 20 leaves 9600.
    return PlanarRegion::fromLoops({Rectangle(10, 10, 20, 20), Rectangle(0, 0, 100, 100)});
}

} // namespace

TEST(PlanarRegion, MeasuresAndClassifiesExactly)
{
    for (const AcGeMatrix3d& placement : Placements()) {
        // A bulge of -1 makes the first side a half circle that turns clockwise from (-30, 0) over
        // the top to (30, 0). With r = 30 its area is 900π / 2, and the centroid lies 4r / 3π = 40
        // / π above the flat side.
        const PlanarRegion half = *PlanarRegion(Polygon({{-30, 0, -1}, {30, 0}})).transformed(placement);
        EXPECT_NEAR(half.area(), 450 * kPi, 1e-5);
        EXPECT_NEAR(half.perimeter(), 60 + 30 * kPi, 1e-6);
        EXPECT_THAT(half.centroid(), IsAt(placement * AcGePoint3d(0, 40 / kPi, 0)));
        // The 7 lifts the point off the plane, which must not matter here.
        EXPECT_EQ(half.classify(placement * AcGePoint3d(0, 29.999, 7)), Containment::Inside);
        // 18² + 24² = 30², so this point lies on the arc.
        EXPECT_EQ(half.classify(placement * AcGePoint3d(18, 24, 0)), Containment::Boundary);
        EXPECT_EQ(half.classify(placement * AcGePoint3d(-29, 30, 0)), Containment::Outside);

        const PlanarRegion frame = *Frame().transformed(placement);
        EXPECT_NEAR(frame.area(), 9600, 1e-5);
        // (10000 * 50 - 400 * 20) / 9600 = 51.25: the hole pushes the centroid away from itself.
        EXPECT_THAT(frame.centroid(), IsAt(placement * AcGePoint3d(51.25, 51.25, 0)));
        // Level with the lower side of the hole, where a ray cast along x would run along that
        // side.
        EXPECT_EQ(frame.classify(placement * AcGePoint3d(5, 10, 0)), Containment::Inside);
        EXPECT_EQ(frame.classify(placement * AcGePoint3d(20, 20, 0)), Containment::Outside);
    }
    // Tipping a region out of its plane, or joining two at heights 0 and 2, gives no result.
    EXPECT_FALSE(Frame().transformed(AcGeMatrix3d::rotation(1, AcGeVector3d::kXAxis)));
    EXPECT_FALSE(Frame().combined(Unite, *Frame().transformed(AcGeMatrix3d::translation({0, 0, 2}))));
}

TEST(PlanarRegion, Booleans)
{
    // The oval has half axes of 20 and 10, so the disc touches it from within at (0, 10) and (0,
    // -10).
    const PlanarRegion disc({Circle(0, 0, 10)}), oval({CurvePiece::ellipse({}, {20, 0, 0}, 0.5)});
    const PlanarRegion blob({Spline({{0, 0, 0}, {50, 5, 0}, {40, 60, 0}, {-10, 30, 0}}, true)});
    // The areas of all three operations follow from the shared one. Covering the hole shares 30 *
    // 30 - 400 = 500, and the union has 9600 + 900 - 500 = 10000. Edges are counted after pieces
    // that continue each other have been joined: two boxes side by side have 4, and the quarter
    // has a three-quarter arc and four straight sides.
    const struct {
        const char* name;
        PlanarRegion a, b;
        double shared;
        std::size_t unionEdges, unionParts;
    } cases[] = {
        {"side by side", Box(0, 0, 10, 10), Box(10, 0, 10, 10), 0, 4, 1},
        {"overlapping", Box(0, 0, 10, 10), Box(5, 5, 10, 10), 25, 8, 1},
        {"corner to corner", Box(0, 0, 10, 10), Box(10, 10, 10, 10), 0, 8, 2},
        {"inside", Box(0, 0, 10, 10), Box(2, 2, 3, 3), 9, 4, 1},
        {"inside on the edge", Box(0, 0, 10, 10), Box(0, 0, 3, 3), 9, 4, 1},
        {"filling a hole", Frame(), Box(10, 10, 20, 20), 0, 4, 1},
        {"covering a hole", Frame(), Box(5, 5, 30, 30), 500, 4, 1},
        {"island in a hole", Frame(), Box(15, 15, 5, 5), 0, 12, 2},
        {"inscribed disc", Box(-10, -10, 20, 20), disc, 100 * kPi, 4, 1},
        {"quarter", disc, Box(0, 0, 50, 50), 25 * kPi, 5, 1},
        {"same disc", disc, disc, 100 * kPi, 1, 1},
        {"disc in oval", oval, disc, 100 * kPi, 1, 1},
        {"same spline", blob, blob, blob.area(), 1, 1},
    };
    for (const auto& test : cases) {
        for (const AcGeMatrix3d& placement : Placements()) {
            SCOPED_TRACE(test.name);
            const PlanarRegion a = *test.a.transformed(placement), b = *test.b.transformed(placement);
            const PlanarRegion both = *a.combined(Unite, b);
            EXPECT_NEAR(both.area(), a.area() + b.area() - test.shared, 1e-4);
            EXPECT_EQ(both.edges().size(), test.unionEdges);
            EXPECT_EQ(both.parts().size(), test.unionParts);
            // Must be a region even where nothing is shared, then with an area of 0.
            EXPECT_NEAR(a.combined(Intersect, b)->area(), test.shared, 1e-4);
            EXPECT_NEAR(a.combined(Subtract, b)->area(), a.area() - test.shared, 1e-4);
            // b lies in a just when all its area is shared. Touching the edge from within does not
            // matter: 9 of 9 is inside, while 0 of 400 fills a hole.
            EXPECT_EQ(a.contains(b), std::abs(test.shared - b.area()) < 1e-4);
        }
    }
}

TEST(Faces, AreTheSmallestClosedOnes)
{
    const CurveChain box = Rectangle(0, 0, 100, 100);
    const CurvePiece oval = CurvePiece::ellipse({}, {20, 0, 0}, 0.5);
    // A quarter of the box, 50 * 50, less a quarter of the circle of radius 50.
    const double corner = 2500 - 625 * kPi;
    // Areas stand in ascending order, to match the sorted results. A face counts all that its
    // outline encloses, so the frame gives 400 and 10000, not 9600. Loose ends, repeated lines and
    // a line without length add no face, and a gap of 0.001 keeps the triangle open. The two arcs
    // run from 0 to 4 and from 3 round to 1 radians, and close the circle by overlapping.
    const struct {
        const char* name;
        CurveChain curves;
        std::vector<double> areas;
    } cases[] = {
        {"open", {Line(0, 0, 9, 0), Line(9, 0, 9, 9), Line(9, 9, 0, 0.001)}, {}},
        {"overshoots", box + CurveChain{Line(30, -5, 30, 105), Line(50, 50, 150, 50), Line(7, 7, 7, 7)}, {3000, 7000}},
        {"doubled", box + ReversedChain(box) + CurveChain{Line(-10, 0, 60, 0)}, {10000}},
        {"frame", box + Rectangle(10, 10, 20, 20), {400, 10000}},
        {"bridged frame", box + Rectangle(10, 10, 20, 20) + CurveChain{Line(0, 20, 10, 20)}, {400, 10000}},
        {"touching island", box + Polygon({{0, 50}, {20, 40}, {20, 60}}), {200, 10000}},
        {"tangent circle", box + CurveChain{Circle(50, 50, 50)}, {corner, corner, corner, corner, 2500 * kPi}},
        {"nested tangent circles", {Circle(0, 0, 10), Circle(5, 0, 5), Circle(0, 0, 10)}, {25 * kPi, 100 * kPi}},
        {"overlapping arcs", {CurvePiece::arc({}, 10, 0, 4), CurvePiece::arc({}, 10, 3, 1)}, {100 * kPi}},
        {"halved ellipse", {oval, oval.part(1, 2), Line(-30, -30, 30, 30)}, {100 * kPi, 100 * kPi}},
        {"other heights", box + CurveChain{CurvePiece::line({50, 0, 3}, {50, 100, 8})}, {5000, 5000}},
    };
    for (const auto& test : cases) {
        for (const AcGeMatrix3d& placement : Placements()) {
            std::vector<double> areas;
            for (const PlanarRegion& face : FacesFromCurves(TransformedChain(test.curves, placement)))
                areas.push_back(face.area());
            std::ranges::sort(areas);
            EXPECT_THAT(areas, Pointwise(DoubleNear(1e-4), test.areas)) << test.name;
        }
    }
}

TEST(Faces, KeepExactMergedEdges)
{
    // Five sides, of which the two along the bottom become one. The added lines meet the arc at
    // its top (50, 100) and the left side at (0, 20); once their loose ends are dropped, the split
    // arc and side must be whole again, which leaves 4 edges.
    const CurveChain arch = Polygon({{0, 0}, {40, 0}, {100, 0}, {100, 50, 1}, {0, 50}});
    const auto faces = FacesFromCurves(arch + CurveChain{Line(50, 90, 50, 200), Line(-9, 20, 0, 20)});
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].edges().size(), 4u);
    EXPECT_EQ(std::ranges::count_if(faces[0].edges(), &CurvePiece::isArc), 1);

    // An open spline that crosses itself, so that just its loop encloses a face. Its reversed twin
    // must not add a second one.
    const CurvePiece loop = Spline({{0, 0, 0}, {100, 50, 0}, {60, 100, 0}, {20, 50, 0}, {120, 0, 0}});
    const auto inLoop = FacesFromCurves(CurveChain{loop, loop.reversed()});
    ASSERT_EQ(inLoop.size(), 1u);
    EXPECT_TRUE(inLoop[0].edges().at(0).nurbs());
}

TEST(Faces, AroundAPointComeWithTheirIslands)
{
    // The two squares of side 20 share the side at x = 30 and count as one island of 800. The
    // square of side 5 lies within one of them, so it is no island of the face around (5, 5).
    const CurveChain curves = Rectangle(-50, -50, 300, 300) + Rectangle(0, 0, 100, 100) + Rectangle(10, 10, 20, 20) +
                              Rectangle(30, 10, 20, 20) + Rectangle(12, 12, 5, 5) + CurveChain{Circle(70, 70, 10)};
    const auto found = FaceAround(curves, {5, 5, 0});
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->face.area(), 10000);
    ASSERT_EQ(found->islands.size(), 2u);
    // The sum is compared because the order of the islands is left open.
    EXPECT_NEAR(found->islands[0].area() + found->islands[1].area(), 800 + 100 * kPi, 1e-6);
    EXPECT_TRUE(FaceAround(curves, {40, 20, 0})->islands.empty());
    // A point on an edge is in no face, nor is one outside all curves.
    EXPECT_FALSE(FaceAround(curves, {0, 5, 0}));
    EXPECT_FALSE(FaceAround(curves, {500, 5, 0}));
}
