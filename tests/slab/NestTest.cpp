/*
 * Checks the no-fit polygon of CNest against a direct overlap test. NoFit hands over two shapes,
 * has the polygon calculated and fetches all results gathered so far. The main test then moves B
 * over a grid of places and asks at each whether B's first point lies inside the polygon exactly
 * when the two shapes overlap. Shapes are flat lists of x and y in turn.
 */
#include "slab/Nest.h"

#include "platform/geometry/Extents.h"
#include "tests/support/Shapes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Ring = std::vector<double>;
using Rings = std::vector<Ring>;

// The outer rings and the holes of all results so far.
std::pair<Rings, Rings> Results()
{
    // The caller owns the buffers, so the results come in three steps: the number of rings and
    // holes, then the size of each, then the coordinates.
    std::vector<int> counts(2);
    CNest::getSizes1(counts);
    std::vector<int> ringSizes(counts[0]), holeSizes(counts[1]);
    CNest::getSizes2(ringSizes, holeSizes);
    Ring rings(std::reduce(ringSizes.begin(), ringSizes.end())), holes(std::reduce(holeSizes.begin(), holeSizes.end()));
    CNest::getResults(rings, holes);

    // Sizes count numbers, not points, so a square takes 8 values.
    const auto split = [](const Ring& values, const std::vector<int>& sizes) {
        Rings parts;
        for (auto next = values.begin(); const int size : sizes) {
            parts.emplace_back(next, next + size);
            next += size;
        }
        return parts;
    };
    return {split(rings, ringSizes), split(holes, holeSizes)};
}

// A's outer ring comes before its holes.
std::pair<Rings, Rings> NoFit(const Rings& a, const Ring& b)
{
    std::vector<int> holeSizes;
    Ring holes;
    for (std::size_t i = 1; i < a.size(); ++i) {
        holeSizes.push_back(a[i].size());
        holes.insert(holes.end(), a[i].begin(), a[i].end());
    }
    CNest::setData(a[0].size(), a[0], holeSizes.size(), holeSizes, holes, b.size(), b);
    CNest::calculateNFP();
    return Results();
}

using Edge = std::pair<AcGePoint2d, AcGePoint2d>;

// Starts with the edge from the last point to the first, which closes the ring. An empty ring
// gives no edges, because the loop ends before the wrapped index is used.
std::vector<Edge> EdgesOf(const Rings& rings, const AcGeVector2d& shift = {})
{
    std::vector<Edge> edges;
    for (const Ring& ring : rings)
        for (std::size_t i = 0, j = ring.size() - 2; i < ring.size(); j = i, i += 2)
            edges.emplace_back(AcGePoint2d(ring[j], ring[j + 1]) + shift, AcGePoint2d(ring[i], ring[i + 1]) + shift);
    return edges;
}

// Two segments cross when each has its ends on different sides of the other's line. A point
// exactly on a line counts with the right-hand side.
int Crossings(const Edge& segment, const std::vector<Edge>& edges)
{
    const auto parts = [](const Edge& line, const Edge& ends) {
        const AcGeVector2d along = line.second - line.first;
        return (along.crossProduct(ends.first - line.first) > 0) != (along.crossProduct(ends.second - line.first) > 0);
    };
    return std::ranges::count_if(edges, [&](const Edge& edge) { return parts(segment, edge) && parts(edge, segment); });
}

// Counts the edges crossed on the way to a point far outside the shapes; an odd number means
// inside. Holes need no special care: from within a hole the way crosses the hole and the outer
// ring, which makes 2.
bool IsInside(const AcGePoint2d& point, const std::vector<Edge>& edges)
{
    return Crossings({point, {98765.4, 43210.9}}, edges) % 2 == 1;
}

// The two point tests catch a shape that lies wholly within the other, where no edges cross.
bool Overlap(const std::vector<Edge>& a, const std::vector<Edge>& b)
{
    return IsInside(b[0].first, a) || IsInside(a[0].first, b) ||
           std::ranges::any_of(b, [&](const Edge& edge) { return Crossings(edge, a) > 0; });
}

const Ring kSquare{0, 0, 1000, 0, 1000, 1000, 0, 1000};
const Ring kSmallTriangle{50, 20, 170, 40, 80, 130};
// Runs clockwise and starts away from the origin, so it also tests that direction and reference
// point are handled.
const Ring kClockwiseEll{-300, -300, -300, 0, -200, 0, -200, -200, 0, -200, 0, -300};

} // namespace

TEST(NestTest, BOverlapsAExactlyWhereItsFirstPointLiesInTheNoFitPolygon)
{
    // The cave's mouth is 40 wide and the triangle 120 by 110, so B fits inside but cannot get in,
    // which gives a hole. The ell is 300 wide and finds no room in the smaller hole of 100.
    const struct {
        const char* name;
        Rings a;
        Ring b;
        std::size_t holes;
    } cases[] = {
        {"a bay", {{0, 0, 900, 0, 900, 800, 650, 800, 650, 250, 200, 250, 200, 800, 0, 800}}, kClockwiseEll, 0},
        {"a cave with a narrow mouth",
         {{0,   0,   900, 0,   900, 900, 470, 900, 470, 700, 700, 700,
           700, 200, 200, 200, 200, 700, 430, 700, 430, 900, 0,   900}},
         kSmallTriangle,
         1},
        {"one hole with room, one without",
         {kSquare, {100, 100, 600, 150, 550, 600, 120, 560}, {800, 800, 900, 800, 900, 900, 800, 900}},
         kClockwiseEll,
         1},
        {"B swallows A", {kSmallTriangle}, kSquare, 0},
    };
    // A grid of odd steps, from corner to corner.
    constexpr double kLeft = -1100.37, kBottom = -1100.71, kEnd = 1300, kStepX = 41.13, kStepY = 43.57;
    for (const auto& [name, a, b, holeCount] : cases) {
        auto [rings, holes] = NoFit(a, b);
        EXPECT_EQ(holes.size(), holeCount) << name;
        // Rings and holes can share one list, since IsInside goes by odd and even.
        rings.insert(rings.end(), holes.begin(), holes.end());
        const std::vector<Edge> noFit = EdgesOf(rings), edgesOfA = EdgesOf(a);
        for (int column = 0; kLeft + column * kStepX < kEnd; ++column) {
            for (int row = 0; kBottom + row * kStepY < kEnd; ++row) {
                const double x = kLeft + column * kStepX, y = kBottom + row * kStepY;
                // Shifts B so that its first point lands on x, y: for the ell, which starts at
                // -300, x = 0 means a shift of 300.
                ASSERT_EQ(IsInside({x, y}, noFit), Overlap(edgesOfA, EdgesOf({b}, {x - b[0], y - b[1]})))
                    << name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(NestTest, ResultsPileUpUntilNewDataIsSet)
{
    const Ring unit{0, 0, 1, 0, 1, 1, 0, 1};
    AcDbExtents box;
    // A unit square touches its twin when their first points are 1 apart, so the polygon runs from
    // -1 to 1 both ways.
    for (const Edge& edge : EdgesOf(NoFit({unit}, unit).first))
        box.addPoint(To3d(edge.first));
    EXPECT_THAT(box, IsBox(-1, -1, 1, 1));

    // Calculating again without setData adds a second ring to the first.
    CNest::calculateNFP();
    EXPECT_EQ(Results().first.size(), 2u);
    // NoFit sets new data, which clears both earlier rings, and an empty B adds none.
    EXPECT_TRUE(NoFit({unit}, {}).first.empty());
}
