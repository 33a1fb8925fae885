/*
 * Breaks curves where they cross or at given points and compares the pieces as text made by the
 * fixture. Curves go in as drawn entities, singly or in bulk, or as entities in memory, and these
 * routes must agree on the pieces. The last test checks the crossings, joints and centres
 * collected from a set of curves.
 */
#include "cadutil/BreakLine.h"

#include "cadutil/CurveIntersections.h"
#include "tests/cadutil/CurveFixture.h"

using Breaking = CurveFixture;
using testing::ElementsAre;

TEST_F(Breaking, PiecesStandWhereTheirCurvesStood)
{
    const AcDbObjectIdArray ids = Draw({Line(0, 0, 10, 0), Line(50, 0, 60, 0), Line(5, -5, 5, 5)});
    CBreakLine breaker;
    breaker.AddCurve(ids[0]);
    breaker.AddCurve(ids[1]);
    breaker.AddCurve({});
    // A first curve that meets nothing keeps its entity, whereas the second is erased on being
    // added, though it crosses nothing either. The null id before this adds no piece.
    EXPECT_EQ(breaker.Pieces()[0], ids[0]);
    EXPECT_TRUE(ids[1].isErased());
    breaker.AddCurve(ids[2]);
    // The upright line cuts the first curve at 5,0. Both halves take the place of that curve,
    // ahead of the second one, and the pieces of the new line come last.
    EXPECT_THAT(Describe(breaker.Pieces()), ElementsAre("0,0 5,0", "5,0 10,0", "50,0 60,0", "5,-5 5,0", "5,0 5,5"));
    EXPECT_EQ(Entities().size(), 5u);
}

TEST_F(Breaking, AtGivenPoints)
{
    // Points 0.000001 apart cut once, and a point at an end does not cut. A point 0.2 off the line
    // is joined to it by a short extra line, which comes first.
    const struct {
        CurvePiece curve;
        AcGePoint3dArray points;
        Texts pieces;
    } cases[] = {
        {Line(0, 0, 10, 0), {{0, 0, 0}, {5, 0, 0}, {5.000001, 0, 0}}, {"0,0 5,0", "5,0 10,0"}},
        {Line(0, 0, 10, 0), {{10, 0, 0}}, {"0,0 10,0"}},
        {Line(0, 0, 10, 0), {{4, 0.2, 0}}, {"4,0.2 4,0", "0,0 4,0", "4,0 10,0"}},
        {Circle(0, 0, 9), {{9, 0, 0}, {0, 9, 0}}, {"arc 0 90", "arc 90 0"}},
    };
    for (const auto& test : cases) {
        AcDbObjectIdArray pieces;
        const AcDbObjectId id = Draw({test.curve})[0];
        EXPECT_EQ(BreakCurveAtPoints(test.points, id, pieces), 1);
        // A second call for the same id reports 0 and leaves the pieces of the first call in the
        // list.
        EXPECT_EQ(BreakCurveAtPoints(test.points, id, pieces), 0);
        EXPECT_EQ(Describe(pieces), test.pieces);
    }
}

TEST_F(Breaking, InBulkOneByOneAndInMemoryAgree)
{
    for (unsigned seed = 0; seed < 8; ++seed) {
        const CurveChain curves = TransformedChain(UntidyLines(seed, 3) + CurveChain{Arc(10, 80, 250)},
                                                   AcGeMatrix3d::translation(seed % 2 ? kSurvey : AcGeVector3d()));
        CBreakLine bulk, single;
        CBreakCurve memory;
        bulk.AddCurves(Draw(curves));
        for (const AcDbObjectId id : Draw(curves))
            single.AddCurve(id);
        for (auto& curve : InMemory(curves))
            memory.AddCurve(std::move(curve));
        Texts pieces = Describe(bulk.Pieces()), inMemory = Describe(memory.Pieces());
        // Bulk and single breaking must agree in order as well, so this comparison comes before
        // the sorting. The pieces in memory need to match only as a set.
        ASSERT_EQ(Describe(single.Pieces()), pieces) << seed;
        std::ranges::sort(pieces);
        std::ranges::sort(inMemory);
        ASSERT_EQ(inMemory, pieces) << seed;
    }
}

TEST_F(Breaking, KeyPointsOfASet)
{
    const AcDbObjectIdArray ids = Draw({Line(500, 0, 510, 0), Line(505, -5, 505, 5), Line(510, 0, 520, 0), Arc(0, 90)});
    const AcGePoint3d crossing(505, 0, 0), joint(510, 0, 0), centre;
    // The crossing appears twice here, once for each line. The later calls show that the last
    // argument adds joints and centres, and the middle one reduces seven points to three by
    // dropping repeats.
    EXPECT_THAT(CCADUtil::GetCurvesInstrectPts(ids, 0, 0), ElementsAre(crossing, crossing));
    EXPECT_THAT(CCADUtil::GetCurvesInstrectPts(ids, 1, 1), ElementsAre(crossing, joint, centre));
    EXPECT_THAT(CCADUtil::GetCurvesInstrectPts(ids, 0, 1),
                ElementsAre(crossing, joint, crossing, joint, centre, centre, centre));

    // Builds the expected list the slow way: every ordered pair contributes its first
    // intersection, unless a point already kept lies within 0.5. The order of the loops matters,
    // since the arrays are compared element by element.
    const AcDbObjectIdArray many = Draw(UntidyLines(1, 1));
    AcGePoint3dArray expected, points;
    for (const AcDbObjectId curve : many)
        for (const AcDbObjectId other : many)
            if (other != curve && GetCurveIntersectPoints(other, curve, points))
                if (std::ranges::none_of(expected,
                                         [&](const AcGePoint3d& kept) { return kept.distanceTo(points[0]) < 0.5; }))
                    expected.append(points[0]);
    EXPECT_EQ(CCADUtil::GetCurvesInstrectPts(many, 1, 0), expected);
}
