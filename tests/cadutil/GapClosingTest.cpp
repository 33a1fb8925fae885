/*
 * Checks the helpers that deal with curve ends that nearly meet: ClosestEnts snaps, lengthens or
 * bridges them, CurveExtend pushes them through, ExtendCurve lengthens a single curve and
 * ConnectCurve links two free ends. Curves are drawn into the database and collected in a
 * selection, which can grow by the bridges, and the outcome is compared as text. Two tests run a
 * helper over a whole selection and again pair by pair on a second copy. Order matters there,
 * because an end moved by one pair is what the next pair meets.
 */
#include "platform/database/Ellipse.h"
#include "tests/cadutil/CurveFixture.h"

using GapClosing = CurveFixture;

TEST_F(GapClosing, SnapsProbesAndBridges)
{
    const CurvePiece wall = Line(0, -50, 0, 50);
    // All gaps are measured to the wall at x = 0. An end 3 short is snapped onto it and counted.
    // One 8 short is lengthened by 12 to x = -4 and not counted, and one 10 short is left alone.
    // Ends in line with each other get a bridge as an extra curve, listed last.
    const struct {
        const char* name;
        CurveChain curves;
        int snapped;
        Texts after;
    } cases[] = {
        {"3 short", {Line(3, 0, 100, 0), wall}, 1, {"0,0 100,0", "0,-50 0,50"}},
        {"3 short, drawn later", {wall, Line(100, 0, 3, 0)}, 1, {"0,-50 0,50", "100,0 0,0"}},
        {"8 short", {Line(8, 0, 100, 0), wall}, 0, {"-4,0 100,0", "0,-50 0,50"}},
        {"10 short", {Line(10, 0, 100, 0), wall}, 0, {"10,0 100,0", "0,-50 0,50"}},
        {"too short to count", {Line(3, 0, 13, 0), wall}, 0, {"3,0 13,0", "0,-50 0,50"}},
        {"crossing", {Line(-2, 0, 100, 0), wall}, 0, {"-2,0 100,0", "0,-50 0,50"}},
        {"in line", {Line(0, 50.5, 0, 90), wall}, 0, {"0,50.5 0,90", "0,-50 0,50", "0,50.5 0,50"}},
        {"rounding is no gap", {Line(0, 50 + 1e-9, 0, 90), wall}, 0, {"0,50 0,90", "0,-50 0,50"}},
        {"arc", {Arc(0, 90), Line(100.005, 0, 200, 0)}, 0, {"arc 359.284 90", "99.005,0 200,0"}},
    };
    for (const auto& test : cases) {
        SelectionSet selection(Draw(test.curves));
        EXPECT_EQ(CCADUtil::ClosestEnts(selection, 0), test.snapped) << test.name;
        EXPECT_EQ(Describe(selection.ids()), test.after) << test.name;
    }
    // The first case snaps one end, so with the second argument at 1 there must be exactly one
    // notice circle.
    SelectionSet noticed(Draw(cases[0].curves));
    CCADUtil::ClosestEnts(noticed, 1);
    EXPECT_EQ(Entities<AcDbCircle>().size(), 1u);
}

TEST_F(GapClosing, PushesOnlyEndsThatAlmostTouchThrough)
{
    // The first line overshoots the wall by 0.0005 and is pushed on by 0.5 to -0.5005. The second
    // starts exactly on the wall and must not move.
    SelectionSet selection(Draw({Line(-0.0005, 0, 100, 0), Line(0, 30, 100, 30), Line(0, -50, 0, 50)}));
    CCADUtil::CurveExtend(selection, 0.5);
    EXPECT_NEAR(Peek<AcDbLine>(selection[0])->startPoint().x, -0.5005, 1e-9);
    EXPECT_EQ(Peek<AcDbLine>(selection[1])->startPoint().x, 0);
}

// Each pair by itself, in the order of two nested loops, with the bridges added after the rest.
static int ClosestEntsPairByPair(SelectionSet& all)
{
    int snapped = 0;
    // Taken before the loops, so bridges appended along the way are not paired themselves.
    const int count = all.length();
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            SelectionSet pair({all[i], all[j]});
            snapped += CCADUtil::ClosestEnts(pair, 0);
            // A third member is the bridge this pair received. It is passed on to the full
            // selection, since the pair is discarded.
            if (pair.length() > 2)
                all.add(pair.ids().back());
        }
    }
    return snapped;
}

TEST_F(GapClosing, GivesWhatTryingAllPairsGives)
{
    // Drawn in metres, every curve is within reach of most others.
    for (const double unit : {1.0, 0.1}) {
        for (unsigned seed = 0; seed < 30; ++seed) {
            CurveChain curves = UntidyLines(seed, 12);
            // Fences that push one end along, 12 at a time, as the first of each pair and as the second.
            curves.push_back(Line(-900, 500, -500, 500));
            for (int post = 0; post < 8; ++post) {
                // In the unscaled run the fence ends at -500, 8 short of the first post at -492.
                // Lengthening by 12 takes it to -488, which is again 8 short of the post at -480,
                // and so on along the row. Missing one post would change all that follows.
                curves.push_back(Line(-492 + 12 * post, 450, -492 + 12 * post, 550));
                curves.push_back(Line(-492 + 12 * post, -450, -492 + 12 * post, -550));
            }
            curves.push_back(Line(-900, -500, -500, -500));
            // Arcs whose ends lie a hair from the ends of lines on the grid.
            for (int arc = 0; arc < 4; ++arc)
                curves.push_back(CurvePiece::arc({60.0 * (seed % 5 + arc), 60.0 * arc, 0}, 60 + 0.004 * (arc - 2),
                                                 kPi / 2 * arc, kPi / 2 * (arc + 1)));
            // Short curves go before the scaling, so both units work on the same set.
            std::erase_if(curves, [](const CurvePiece& curve) { return curve.length() < 30; });
            for (CurvePiece& curve : curves)
                curve = curve.transformed(AcGeMatrix3d::scaling(unit));
            // Both ways change the curves they are given, so each needs its own copy.
            SelectionSet pruned(Draw(curves)), all(Draw(curves));
            EXPECT_EQ(CCADUtil::ClosestEnts(pruned, 0), ClosestEntsPairByPair(all)) << seed;
            ASSERT_EQ(Describe(pruned.ids()), Describe(all.ids())) << unit << " " << seed;
        }
    }
}

TEST_F(GapClosing, PushesThroughAsTryingAllPairsDoes)
{
    // Strokes too short for gaps to be closed, whose ends all but touch others, some twice over.
    for (unsigned seed = 0; seed < 30; ++seed) {
        std::mt19937 random(seed);
        const auto node = [&] { return double(random() % 5) * 2; };
        // Two out of three ends sit exactly on their node, the others miss it by up to 0.002, so
        // exact and near contacts are mixed.
        const auto miss = [&] { return random() % 3 ? 0 : std::uniform_real_distribution(-0.002, 0.002)(random); };
        CurveChain strokes, traced;
        // With just five values for each coordinate, 60 strokes are bound to share nodes and often
        // lie on top of each other.
        for (int i = 0; i < 60; ++i) {
            const double across = node(), from = node() + miss(), to = node() + miss();
            strokes.push_back(i % 2 ? Line(from, across, to, across) : Line(across, from, across, to));
        }
        // An edge traced in pieces a few hundredths long, whose ends miss each other by a hair: each push runs
        // through many of its neighbours.
        AcGePoint3d at(800, 0, 0);
        for (int i = 0; i < 80; ++i) {
            // Each step is 0.03 to 0.06 long on a circle of radius 800, so a push of 0.5 reaches
            // past 8 to 16 pieces.
            const AcGePoint3d next = AcGePoint3d(at).rotateBy(double(3 + random() % 4) * 0.01 / 800);
            // The misses go into the drawn line but not into the running point, so they do not add
            // up along the edge.
            traced.push_back(Line(at.x + miss(), at.y + miss(), next.x + miss(), next.y + miss()));
            at = next;
        }
        for (const CurveChain& curves : {strokes, traced}) {
            SelectionSet pruned(Draw(curves)), all(Draw(curves));
            CCADUtil::CurveExtend(pruned, 0.5);
            // The order of the pairs is part of the expected result, since a pushed end can reach
            // curves it did not touch before.
            for (int i = 0; i < all.length(); ++i) {
                for (int j = i + 1; j < all.length(); ++j) {
                    SelectionSet pair({all[i], all[j]});
                    CCADUtil::CurveExtend(pair, 0.5);
                }
            }
            ASSERT_EQ(Describe(pruned.ids()), Describe(all.ids())) << seed;
        }
    }
}

TEST_F(GapClosing, ExtendingAlwaysLengthensButNeverCloses)
{
    const EntityList curves =
        InMemory({Line(0, 0, 100, 0), Arc(350, 10), CurvePiece::ellipse({}, {300, 0, 0}, 0.5, 0, 2), Arc(5, 355)});
    for (const auto& entity : curves) {
        AcDbCurve* curve = AcDbCurve::cast(entity.get());
        const double length = curve->length();
        CCADUtil::ExtendCurve(curve, 40);
        // Both ends grow by 40, hence 80 in all. The last arc has a gap of only 10 degrees, about
        // 17.5 long, so it stops 0.1 short of the full circle.
        EXPECT_NEAR(curve->length(), entity == curves.back() ? 200 * kPi - 0.1 : length + 80, 1e-6);
    }
    // On a radius of 100, a length of 40 is 22.918 degrees: 350 - 22.918 = 327.082 and 10 + 22.918
    // = 32.918.
    EXPECT_EQ(Describe(curves[1].get()), "arc 327.082 32.918");
}

TEST_F(GapClosing, ConnectsExactlyTwoFreeEnds)
{
    // The first three lines form a U with free ends at 0,9 and 9,9. The fourth stands apart and
    // brings the free ends to four, so nothing is connected until it is taken off the list.
    const EntityList owned = InMemory({Line(0, 9, 0, 0), Line(0, 0, 9, 0), Line(9, 0, 9, 9), Line(50, 0, 60, 0)});
    EntityPointers curves = PointersOf(owned);
    CCADUtil::ConnectCurve(curves);
    ASSERT_EQ(curves.length(), 4);
    curves.pop_back();
    CCADUtil::ConnectCurve(curves);
    ASSERT_EQ(curves.length(), 4);
    EXPECT_EQ(Describe(curves[3]), "0,9 9,9");
    EXPECT_EQ(curves[3]->colorIndex(), 1);
    EXPECT_FALSE(curves[3]->isWriteEnabled());
    // The connecting line is handed back open, and closing it is left to the caller.
    curves[3]->close();
}
