#include "cadutil/LooseEnds.h"
#include "platform/database/Region.h"
#include "tests/cadutil/CurveFixture.h"

#include <sstream>

namespace {

class LooseEnds : public CurveFixture {
protected:
    // The boxes of the stones that automatic numbering finds among the curves and the frame around them, as "W x H".
    static Texts Stones(const CurveChain& joints, const CurvePiece& corner, const AcGeMatrix3d& placement)
    {
        CurveChain curves = Rectangle(0, 0, corner.endPoint().x, corner.endPoint().y) + joints;
        for (CurvePiece& curve : curves)
            curve = curve.transformed(placement);
        SelectionSet drawn(Draw(curves));
        CCADUtil::CurveRemoveDup(drawn, 0);
        CCADUtil::CurveExtend(drawn, 0.5);
        AcDbObjectIdArray copies = drawn.ids();
        ReachAcrossGaps(copies);
        AcDbObjectIdArray stones;
        CCADUtil::GetAllRegionsId(AcDbRegion::createFromCurves(copies), stones, 1);
        Texts boxes;
        for (const AcDbObjectId id : stones) {
            const AcDbExtents box = *Peek<AcDbRegion>(id)->getGeomExtents();
            std::ostringstream text;
            text << std::round(box.width() * 1000) / 1000 << " x " << std::round(box.height() * 1000) / 1000;
            boxes.push_back(text.str());
        }
        std::ranges::sort(boxes);
        return boxes;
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
