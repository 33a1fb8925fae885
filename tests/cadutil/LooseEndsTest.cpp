#include "cadutil/LooseEnds.h"
#include "platform/database/Region.h"
#include "tests/cadutil/CurveFixture.h"

#include <sstream>

namespace {

class LooseEnds : public CurveFixture {
protected:
    // The faces that automatic numbering finds among the curves, drawn at the placement, once their gaps are closed.
    static AcDbObjectIdArray Faces(CurveChain curves, const AcGeMatrix3d& placement)
    {
        for (CurvePiece& curve : curves)
            curve = curve.transformed(placement);
        SelectionSet drawn(Draw(curves));
        CCADUtil::CurveRemoveDup(drawn, 0);
        CCADUtil::CurveExtend(drawn, 0.5);
        AcDbObjectIdArray copies = drawn.ids();
        ReachAcrossGaps(copies);
        AcDbObjectIdArray faces;
        CCADUtil::GetAllRegionsId(AcDbRegion::createFromCurves(copies), faces, 1);
        return faces;
    }

    // The boxes of the stones that automatic numbering finds among the curves and the frame around them, as "W x H".
    static Texts Stones(const CurveChain& joints, const CurvePiece& corner, const AcGeMatrix3d& placement)
    {
        Texts boxes;
        for (const AcDbObjectId id :
             Faces(Rectangle(0, 0, corner.endPoint().x, corner.endPoint().y) + joints, placement)) {
            const AcDbExtents box = *Peek<AcDbRegion>(id)->getGeomExtents();
            std::ostringstream text;
            text << std::round(box.width() * 1000) / 1000 << " x " << std::round(box.height() * 1000) / 1000;
            boxes.push_back(text.str());
        }
        std::ranges::sort(boxes);
        return boxes;
    }

    struct Stone {
        double length, width, area;
    };
    // To a thousandth, which the turns do not upset.
    static std::tuple<double, double, double> BySize(const Stone& stone)
    {
        return {std::round(stone.length * 1000), std::round(stone.width * 1000), std::round(stone.area)};
    }

    // The stones among the curves, drawn at the placement, each measured square to the curves as given.
    static std::vector<Stone> StonesAsDrawn(const CurveChain& curves, const AcGeMatrix3d& placement)
    {
        std::vector<Stone> stones;
        for (const AcDbObjectId id : Faces(curves, placement)) {
            const auto region = OpenForWrite<AcDbRegion>(id);
            region->transformBy(placement.inverse());
            const AcDbExtents box = *region->getGeomExtents();
            stones.push_back({box.width(), box.height(), region->area()});
        }
        std::ranges::sort(stones, {}, BySize);
        return stones;
    }

    // Boxes to a thousandth, areas to a hundredth; an area of 0 is not checked.
    static void ExpectStones(const std::vector<Stone>& found, const std::vector<Stone>& expected)
    {
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].length, expected[i].length, 0.001) << "stone " << i;
            EXPECT_NEAR(found[i].width, expected[i].width, 0.001) << "stone " << i;
            if (expected[i].area != 0) {
                EXPECT_NEAR(found[i].area, expected[i].area, 0.01) << "stone " << i;
            }
        }
    }

    // Each placement of Placements(), and the drawing as it is but far away.
    static std::vector<AcGeMatrix3d> AllPlacements()
    {
        std::vector<AcGeMatrix3d> placements = Placements();
        placements.push_back(AcGeMatrix3d::translation(kSurvey));
        return placements;
    }
};

} // namespace

TEST_F(LooseEnds, JointsDrawnAHairOffTheirNeighboursPartStones)
{
    const CurvePiece wall = Line(0, 0, 2000, 1400), panel = Line(0, 0, 1200, 600), wide = Line(0, 0, 2400, 1200);
    const auto arc = [](double radius, double from, double to) {
        return CurvePiece::arc({600, 0, 0}, radius, from, to);
    };
    const double quarter = kPi / 4, miss = 0.1 / 400, piece = 8 / 400.0;
    const struct {
        const char* name;
        CurveChain joints;
        CurvePiece corner;
        Texts stones;
    } cases[] = {
        {"two strokes 0.05 apart, overlapping by 1",
         {Line(0, 700, 1001, 700), Line(1000, 700.05, 2000, 700.05)},
         wall,
         {"2000 x 700", "2000 x 700.05"}},
        {"two strokes 2 apart, overlapping by 10",
         {Line(2000, 698, 990, 698), Line(1000, 700, 0, 700)},
         wall,
         {"2000 x 700", "2000 x 702"}},
        {"a piece of 8 that misses its neighbours by 0.1",
         {Line(0, 700, 1000, 700), Line(1000.1, 700, 1008.1, 700), Line(1008.2, 700, 2000, 700)},
         wall,
         {"2000 x 700", "2000 x 700"}},
        {"two arcs 0.5 apart, overlapping by 7",
         {arc(400, 0, quarter + 7 / 400.0), arc(400.5, quarter, kPi)},
         panel,
         {"1200 x 600", "800.5 x 400.5"}},
        {"an arc with a piece that misses its neighbours by 0.1",
         {arc(400, 0, quarter), arc(400, quarter + miss, quarter + miss + piece),
          arc(400, quarter + 2 * miss + piece, kPi)},
         panel,
         {"1200 x 600", "800 x 400"}},
        {"a step of 0.2 in a top line beside a head joint",
         {Line(1158, 600.2, 2400, 600.2), Line(0, 600, 1158, 600), Line(711, 595, 711, 1200), Line(1161, 0, 1161, 600)},
         wide,
         {"1161 x 600", "1239 x 600.2", "1689 x 600", "711 x 600"}},
        {"a step of 0.2 in a top line beside an overshoot",
         {Line(1234, 600.2, 2400, 600.2), Line(0, 600, 1234, 600), Line(711, 595, 711, 1200), Line(1239, 0, 1239, 600)},
         wide,
         {"1161 x 600.2", "1239 x 600", "1689 x 600", "711 x 600"}},
    };
    for (const auto& test : cases) {
        for (const AcGeMatrix3d& placement : {AcGeMatrix3d(), AcGeMatrix3d::translation(kSurvey)})
            EXPECT_EQ(Stones(test.joints, test.corner, placement), test.stones) << test.name;
        // Turned, the boxes are others.
        for (const AcGeMatrix3d& placement : Placements())
            EXPECT_EQ(Stones(test.joints, test.corner, placement).size(), test.stones.size()) << test.name;
    }
}

TEST_F(LooseEnds, AStrokeBesideAJointCutsNothingOutOfItsStone)
{
    const CurveChain curves =
        Rectangle(0, 0, 2000, 1400) + CurveChain{Line(0, 700, 2000, 700), Line(500, 701, 550, 701)};
    AcDbObjectIdArray copies = Draw(curves);
    ReachAcrossGaps(copies);
    AcDbObjectIdArray stones;
    CCADUtil::GetAllRegionsId(AcDbRegion::createFromCurves(copies), stones, 1);
    ASSERT_EQ(stones.length(), 2);
    for (const AcDbObjectId id : stones)
        EXPECT_NEAR(Peek<AcDbRegion>(id)->area(), 2000 * 700, 1e-6);
}

TEST_F(LooseEnds, AShallowJointIsCarriedAlongItselfOntoTheLineItStopsShortOf)
{
    // A panel 1000 high, parted by a joint that rises from (200, 0) and stops short of the top edge, the bottom edge or
    // both, the gap measured square to the edge.
    enum Short { kTop = 1, kBottom = 2, kBoth = 3 };
    for (const double degrees : {2.0, 4.0, 6.0, 8.0, 12.0, 20.0, 30.0, 60.0, 90.0}) {
        const double angle = ToRadians(degrees), run = 1000 / std::tan(angle), width = 200 + run + 300;
        const AcGeVector3d along(std::cos(angle), std::sin(angle), 0);
        for (const double gap : {0.1, 1.0, 2.0, 2.9, 3.0}) {
            for (const Short fault : {kTop, kBottom, kBoth}) {
                const AcGePoint3d foot(200, 0, 0), head(200 + run, 1000, 0);
                const double cut = gap / std::sin(angle);
                const CurvePiece joint = CurvePiece::line(fault & kBottom ? foot + along * cut : foot,
                                                          fault & kTop ? head - along * cut : head);
                const double left = 1000 * (200 + run / 2);
                for (std::size_t placed = 0; placed < AllPlacements().size(); ++placed) {
                    SCOPED_TRACE(testing::Message() << degrees << " degrees, " << gap << " short, at " << int(fault)
                                                    << ", placement " << placed);
                    ExpectStones(
                        StonesAsDrawn(Rectangle(0, 0, width, 1000) + CurveChain{joint}, AllPlacements()[placed]),
                        {{200 + run, 1000, left}, {width - 200, 1000, width * 1000 - left}});
                }
            }
        }
    }
}

TEST_F(LooseEnds, AShallowJointThatMeetsAHeadJointOnItsWayEndsThere)
{
    // As above, with a head joint right through the panel a little beyond where the joint stops: it parts the stones
    // as if it had been drawn to end on the head joint.
    for (const double degrees : {3.0, 8.0, 20.0}) {
        const double angle = ToRadians(degrees), run = 1000 / std::tan(angle), width = 200 + run + 300;
        for (const double gap : {1.0, 2.5}) {
            for (const double beyond : {2.0, 5.0, 20.0}) {
                const double x = 200 + (1000 - gap) / std::tan(angle), head = x + beyond;
                const CurveChain panel = Rectangle(0, 0, width, 1000) + CurveChain{Line(head, 1000, head, 0)};
                const CurvePiece drawn = Line(200, 0, x, 1000 - gap),
                                 meant = Line(200, 0, head, (head - 200) * std::tan(angle));
                for (std::size_t placed = 0; placed < AllPlacements().size(); ++placed) {
                    SCOPED_TRACE(testing::Message() << degrees << " degrees, " << gap << " short, " << beyond
                                                    << " beyond, placement " << placed);
                    ExpectStones(StonesAsDrawn(panel + CurveChain{drawn}, AllPlacements()[placed]),
                                 StonesAsDrawn(panel + CurveChain{meant}, AllPlacements()[placed]));
                }
            }
        }
    }
}

TEST_F(LooseEnds, TwoStrokesOfABedJointBoundTheStonesBesideThemAsDrawn)
{
    // Two rows of stones 900 x 600, with a bed joint at y 600 drawn in two strokes that overlap: the first runs to
    // x 900 + before, the second comes back to x 900 - after, set `off` across; beside the head joint at x 900, or
    // too far from it for gap closing. The head joint is that of the row below, or, drawn the other way up, of the row
    // above.
    for (const double off : {0.054, 0.1, 0.129, 1.0, 2.0, -0.129, -2.0}) {
        for (const auto& [before, after] : {std::pair(0.68, 9.01),
                                            {9.01, 0.68},
                                            {5.0, 0.0},
                                            {0.0, 5.0},
                                            {2.5, 2.5},
                                            {10.0, 0.0},
                                            {5.0, 8.0},
                                            {20.0, -12.0},
                                            {-12.0, 20.0},
                                            {25.0, 9.01},
                                            {0.68, 40.0}}) {
            // Seen from inside a stone, its edge is the first stroke met; but the stones beside the head joint are
            // bounded by their own stroke, which the other one runs on past. The steps lie where the strokes end.
            const double from = 900 - after, to = 900 + before, shift = off > 0 ? to : from;
            const auto below = [&](double left, double right) {
                const double step =
                    std::clamp(left < 900 ? (to < 900 ? shift : right) : (from > 900 ? shift : left), left, right);
                return Stone{right - left, std::max(step > left ? 600 : 0.0, step < right ? 600 + off : 0.0),
                             600 * (step - left) + (600 + off) * (right - step)};
            };
            // An end close to the head joint may be joined to it instead.
            const double across = off > 0 ? from : to;
            const bool isClear = std::min(std::abs(before), std::abs(after)) >= 3;
            const Stone above{1800, 600 - std::min(off, 0.0),
                              isClear ? 600 * across + (600 - off) * (1800 - across) : 0};
            for (const bool flipped : {false, true}) {
                CurveChain curves =
                    Rectangle(0, 0, 1800, 1200) +
                    CurveChain{Line(0, 600, to, 600), Line(from, 600 + off, 1800, 600 + off), Line(900, 0, 900, 600)};
                // Upside down, the head joint is that of the row above.
                if (flipped)
                    for (CurvePiece& curve : curves)
                        curve = curve.transformed(AcGeMatrix3d::mirroring({0, 600, 0}, {1800, 600, 0}));
                std::vector<Stone> expected{below(0, 900), below(900, 1800), above};
                std::ranges::sort(expected, {}, BySize);
                for (std::size_t placed = 0; placed < AllPlacements().size(); ++placed) {
                    SCOPED_TRACE(testing::Message() << off << " off, " << before << " before, " << after
                                                    << " after, flipped " << flipped << ", placement " << placed);
                    ExpectStones(StonesAsDrawn(curves, AllPlacements()[placed]), expected);
                }
            }
        }
    }
}

TEST_F(LooseEnds, AStrokeThatStartsUnderTheFootOfAHeadJointLeavesTheStoneBesideItWhole)
{
    // The second stroke of the bed joint starts right under the foot of the head joint, so that gap closing joins the
    // two with a short line; the first runs on past the head joint. Turned this way and that, the stones are the same.
    const CurveChain curves =
        Rectangle(0, 0, 1800, 1200) + CurveChain{Line(0, 600, 905.772, 600), Line(900, 599.629, 1800, 599.629),
                                                 Line(900, 600, 900, 1200), Line(1350, 0, 1350, 600)};
    std::vector<Stone> expected{{450, 599.629, 450 * 599.629},
                                {900, 600, 900 * 600},
                                {900, 600.371, 900 * 600.371},
                                {1350, 600, 900 * 600 + 450 * 599.629}};
    for (const double degrees : {-80.0, -33.0, 0.0, 5.0, 17.3, 61.0, 130.0}) {
        for (const AcGeVector3d& far : {AcGeVector3d(), kSurvey}) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees, far " << far.x);
            ExpectStones(
                StonesAsDrawn(curves, AcGeMatrix3d::translation(far) * AcGeMatrix3d::rotation(ToRadians(degrees))),
                expected);
        }
    }
}
