/*
 * Offsets closed and open chains of lines and arcs and checks how many chains and pieces remain
 * and how long they are. Each shape is tried under several placements, since moving or mirroring
 * it must not change the outcome. A positive distance goes to the left of travel, which is inwards
 * for the counterclockwise shapes here.
 */
#include "tests/support/SampleCurves.h"

TEST(ChainOffset, MitresCornersAndDropsWhatHasNoRoom)
{
    const CurveChain box = Rectangle(0, 0, 100, 50), arch = Polygon({{0, 0}, {100, 0}, {100, 50, 1}, {0, 50}});
    const CurveChain chamfered = Polygon({{0, 0}, {98, 0}, {100, 2}, {100, 50}, {0, 50}});
    // The bulge tan(π/8) is a quarter turn of radius 5. Ten units inwards leaves it no radius, so
    // the sides meet in a plain corner and an 80 by 30 box remains, with length 220.
    const CurveChain rounded = Polygon({{0, 0}, {95, 0, std::tan(kPi / 8)}, {100, 5}, {100, 50}, {0, 50}});
    // The neck between y = 20 and y = 30 is 10 high; an offset of 10 from both sides closes it and
    // leaves two chains.
    const CurveChain dumbbell = Polygon({{0, 0},
                                         {50, 0},
                                         {50, 20},
                                         {90, 20},
                                         {90, 0},
                                         {140, 0},
                                         {140, 50},
                                         {90, 50},
                                         {90, 30},
                                         {50, 30},
                                         {50, 50},
                                         {0, 50}});
    const struct {
        const char* name;
        CurveChain chain;
        double distance;
        std::size_t chains, pieces;
        double length;
    } cases[] = {
        {"inwards", box, 3, 1, 4, 276},
        {"outwards", box, -3, 1, 4, 324},
        {"no room", box, 26, 0, 0, 0},
        {"far too much", box, 500, 0, 0, 0},
        {"tangent arc", arch, 10, 1, 4, 160 + 40 * kPi},
        {"chamfer vanishes", chamfered, 10, 1, 4, 220},
        {"fillet vanishes", rounded, 10, 1, 4, 220},
        {"neck closes", dumbbell, 10, 2, 0, 0},
        {"open", {Line(0, 0, 100, 0), Line(100, 0, 100, 0), Line(100, 0, 100, 50)}, -5, 1, 2, 160},
        {"two half circles", Polygon({{0, 0, 1}, {20, 0, 1}}), 4, 1, 2, 12 * kPi},
    };
    for (const auto& test : cases) {
        for (const AcGeMatrix3d& placement : Placements()) {
            SCOPED_TRACE(test.name);
            // A mirroring placement swaps left and right; its negative determinant turns the sign
            // so that the offset stays on the same side of the shape.
            const auto result = OffsetChain(TransformedChain(test.chain, placement), test.distance * placement.det());
            ASSERT_EQ(result.size(), test.chains);
            // The zeros in the rows with no chain or two chains are fillers and are not compared.
            if (test.chains == 1) {
                EXPECT_EQ(result[0].size(), test.pieces);
                EXPECT_NEAR(ChainLength(result[0]), test.length, 1e-5);
            }
        }
    }
    EXPECT_THAT(OffsetChain(box, 3)[0][0].startPoint(), IsAt({3, 3, 0}));
}
