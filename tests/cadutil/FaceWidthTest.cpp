#include "cadutil/FaceWidth.h"

#include "platform/geometry/Matrix.h"
#include "platform/geometry/PlanarRegion.h"
#include "tests/support/SampleCurves.h"

#include <gtest/gtest.h>

namespace {

PlanarRegion Turned(const CurveChain& loop, double degrees, const AcGeVector3d& shift = {})
{
    return PlanarRegion(
        TransformedChain(loop, AcGeMatrix3d::translation(shift) * AcGeMatrix3d::rotation(ToRadians(degrees))));
}

// Between two arcs about the origin, closed by the lines along the x axis.
CurveChain ArchedStrip(double inner, double outer)
{
    return {Line(inner, 0, outer, 0), CurvePiece::arc({}, outer, 0, kPi), Line(-outer, 0, -inner, 0),
            CurvePiece::arc({}, inner, 0, kPi).reversed()};
}

// A joint of this width that zigzags, its legs 40 long and at right angles. At each bend there is room for a disc
// 1.17 times as wide.
CurveChain Zigzag(double width, int legs)
{
    std::vector<std::array<double, 3>> lower, upper;
    for (int leg = 0; leg <= legs; ++leg) {
        const double x = leg * 40, y = leg % 2 * 40;
        lower.push_back({x, y});
        upper.push_back({x, y + width * std::sqrt(2.0)});
    }
    lower.insert(lower.end(), upper.rbegin(), upper.rend());
    return Polygon(lower);
}

} // namespace

TEST(FaceWidth, ADiscFitsWhereTheFaceIsWideEnoughAcrossItself)
{
    const AcGeVector3d survey(40'123'456.789, 3'456'789.123, 0);
    const struct {
        const char* face;
        PlanarRegion region;
        double narrowest, widest; // has room for the first, none for the second
    } cases[] = {
        {"strip turned", Turned(Rectangle(0, 0, 300, 8.4), 30), 8.39, 8.5},
        {"strip far away", Turned(Rectangle(0, 0, 3000, 8.5), 17, survey), 8.5, 8.52},
        {"doubled diagonal", PlanarRegion(Polygon({{0, 0}, {3000, 1000}, {2995.5, 1000}, {0, 1.5}})), 1.42, 1.44},
        {"crescent", Turned(ArchedStrip(500, 501), 0, survey), 0.99, 1.02},
        {"arched stone", Turned(ArchedStrip(500, 520), 61), 19.99, 20.02},
        {"slender wedge", Turned(Polygon({{0, 0}, {3000, 0}, {0, 30}}), 104), 29.84, 29.87},
        {"L of narrow legs", PlanarRegion(Polygon({{0, 0}, {1000, 0}, {1000, 20}, {20, 20}, {20, 1000}, {0, 1000}})),
         23.42, 23.45},
        {"ring", PlanarRegion::fromLoops({Rectangle(0, 0, 100, 100), Rectangle(2, 2, 96, 96)}), 2.33, 2.36},
        {"long zigzag", PlanarRegion(Zigzag(6, 100)), 7.02, 7.05},
        {"square", Turned(Rectangle(0, 0, 600, 600), 45), 599.99, 600.02},
    };
    for (const auto& [face, region, narrowest, widest] : cases) {
        EXPECT_TRUE(HasRoomFor(region, narrowest)) << face;
        EXPECT_FALSE(HasRoomFor(region, widest)) << face;
    }
    EXPECT_FALSE(HasRoomFor(PlanarRegion(), 0));
}
