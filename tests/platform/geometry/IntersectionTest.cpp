/*
 * Checks where pairs of curves meet in plan and tests the box index that narrows down which pairs
 * to look at. A table of shapes covers crossings, touches, overlaps and extensions, run under
 * several placements and in both argument orders. The index is compared with exhaustive searches,
 * so a lost candidate shows up even if the faster answer looks plausible.
 */
#include "platform/geometry/Intersection.h"

#include "tests/support/SampleCurves.h"

#include <map>
#include <random>

TEST(Intersection, FindsCrossingsAndTouchesButNoOverlaps)
{
    const CurvePiece ellipse = CurvePiece::ellipse({}, {200, 0, 0}, 0.5);
    const CurvePiece wave = Spline({{-300, 0, 0}, {-100, 150, 0}, {100, -150, 0}, {300, 0, 0}});
    const struct {
        const char* name;
        CurvePiece a, b;
        std::size_t count, countExtended;
    } cases[] = {
        {"cross", Line(0, 0, 10, 10), Line(0, 10, 10, 0), 1, 1},
        {"corner", Line(0, 0, 10, 0), Line(10, 0, 10, 9), 1, 1},
        {"just short", Line(0, 0, 10, 0), Line(5, 0.0005, 5, 9), 0, 1},
        {"overlap", Line(0, 0, 10, 0), Line(5, 0, 20, 0), 0, 0},
        {"end to end", Line(0, 0, 10, 0), Line(10, 0, 20, 0), 0, 0},
        {"no length", Line(0, 0, 10, 0), Line(5, 0, 5, 0), 0, 0},
        {"other heights", CurvePiece::line({0, 0, 5}, {10, 0, 50}), CurvePiece::circle({0, 0, -7}, 4), 1, 2},
        {"tilted circle", CurvePiece::circle({}, 10, {0, 1, 1}), Line(3, -20, 3, 0), 1, 2},
        {"tangent line", Line(-50, 100, 50, 100), Circle(0, 0, 100), 1, 1},
        {"half arc", Line(0, -200, 0, 200), CurvePiece::arc({}, 100, 0, kPi), 1, 2},
        {"circles", Circle(0, 0, 10), Circle(12, 0, 5), 2, 2},
        {"inner tangent", Circle(0, 0, 10), Circle(5, 0, 5), 1, 1},
        {"one circle", CurvePiece::arc({}, 9, 0, 2), CurvePiece::arc({}, 9, 1, 3), 0, 0},
        {"ellipse and line", ellipse, Line(0, 10, 500, 20), 1, 2},
        {"ellipse and tangent", ellipse, Line(-70, 100, 90, 100), 1, 1},
        {"ellipse grazed", ellipse, Line(-70, 99.999, 90, 99.999), 2, 2},
        {"ellipse and circle", ellipse, Circle(0, 0, 150), 4, 4},
        {"ellipse touching circle", ellipse, Circle(0, 0, 100), 2, 2},
        {"ellipses", ellipse.part(0, kPi), CurvePiece::ellipse({}, {0, 200, 0}, 0.5), 2, 4},
        {"one ellipse", ellipse.part(0, 2), ellipse.part(1, 3), 0, 0},
        {"spline and its chord", wave, Line(-300, 0, 300, 0), 3, 3},
        {"spline and ellipse", wave, ellipse.transformed(AcGeMatrix3d::scaling(0.3)), 2, 2},
        {"splines", wave, wave.transformed(AcGeMatrix3d::scaling(1, -1, 1)), 3, 3},
        {"one spline", wave, wave.reversed(), 0, 0},
    };
    for (const auto& test : cases) {
        for (const AcGeMatrix3d& placement : Placements()) {
            SCOPED_TRACE(test.name);
            const CurvePiece a = test.a.transformed(placement), b = test.b.transformed(placement);
            EXPECT_EQ(Intersect(a, b).size(), test.count);
            EXPECT_EQ(Intersect(b, a).size(), test.count);
            EXPECT_EQ(Intersect(a, b, Extend::Both).size(), test.countExtended);
            for (const Crossing& crossing : Intersect(a, b, Extend::Both)) {
                EXPECT_THAT(a.pointAt(crossing.firstParam), IsAt(crossing.point));
                // The point takes its height from the first curve, so the second is compared in
                // plan alone.
                EXPECT_TRUE(To2d(b.pointAt(crossing.secondParam)).isEqualTo(To2d(crossing.point), 1e-6));
            }
        }
    }
    // The first line ends at x = 1 and has to be extended to reach x = 5. Extending the second,
    // which already crosses that height, does not help.
    EXPECT_EQ(Intersect(Line(0, 0, 1, 0), Line(5, -1, 5, 1), Extend::First).size(), 1u);
    EXPECT_EQ(Intersect(Line(0, 0, 1, 0), Line(5, -1, 5, 1), Extend::Second).size(), 0u);
}

TEST(Intersection, NearPairsMissNoCrossing)
{
    std::mt19937 random(1); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    std::uniform_real_distribution<double> place(0, 1000), step(-30, 30);
    CurveChain lines;
    for (int i = 0; i < 400; ++i) {
        // One line in forty is forty times as long, so that a few boxes span much of the area
        // among many small ones.
        const double x = place(random), y = place(random), scale = i % 40 ? 1 : 40;
        lines.push_back(Line(x, y, x + scale * step(random), y + scale * step(random)));
    }
    const auto pairs = NearPairs(lines, kTouchTolerance);
    // There are 79800 possible pairs, so the bound fails an index that simply returns them all.
    EXPECT_LT(pairs.size(), 2000u);
    for (int i = 0; i < 400; ++i)
        for (int j = i + 1; j < 400; ++j)
            EXPECT_TRUE(Intersect(lines[i], lines[j]).empty() || std::ranges::binary_search(pairs, std::pair(i, j)));
}

TEST(SpatialIndex, AnswersLikeAListWhileItChanges)
{
    std::mt19937 random(2); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    const auto anyBox = [&] {
        const AcGePoint3d corner(random() % 500, random() % 500, 0);
        // About one box in twenty is 400 wide, and others may have no width or height, so large
        // and degenerate boxes are mixed with small ones.
        return AcDbExtents(corner, corner + AcGeVector3d(random() % 20 ? random() % 20 : 400, random() % 20, 0));
    };
    std::map<SpatialIndex::Key, AcDbExtents> boxes;
    std::vector<SpatialIndex::Entry> entries;
    for (SpatialIndex::Key key = 0; key < 200; ++key)
        entries.push_back({key, boxes[key] = anyBox()});
    SpatialIndex index(entries);
    for (int round = 0; round < 2000; ++round) {
        // Keys reach 299 although 200 were loaded, so remove also meets keys that are absent, and
        // update has to insert as well as replace.
        const SpatialIndex::Key key = random() % 300;
        if (round % 4 == 0) {
            index.remove(key);
            boxes.erase(key);
        } else {
            index.update(key, boxes[key] = anyBox());
        }
        const AcDbExtents window = anyBox();
        std::vector<SpatialIndex::Key> expected;
        // The map is walked in ascending key order, so the query must return its keys sorted too.
        for (const auto& [known, box] : boxes)
            if (box.overlaps(window))
                expected.push_back(known);
        ASSERT_EQ(index.query(window), expected);
    }
    std::vector<std::pair<SpatialIndex::Key, SpatialIndex::Key>> pairs;
    for (const auto& [a, box] : boxes)
        for (const auto& [b, other] : boxes)
            if (a < b && box.overlaps(other))
                pairs.emplace_back(a, b);
    EXPECT_EQ(index.overlappingPairs(), pairs);
}
