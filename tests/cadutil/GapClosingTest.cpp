#include "platform/database/Ellipse.h"
#include "tests/cadutil/CurveFixture.h"

using GapClosing = CurveFixture;

TEST_F(GapClosing, SnapsProbesAndBridges)
{
    const CurvePiece wall = Line(0, -50, 0, 50);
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
    SelectionSet noticed(Draw(cases[0].curves));
    CCADUtil::ClosestEnts(noticed, 1);
    EXPECT_EQ(Entities<AcDbCircle>().size(), 1u);
}

TEST_F(GapClosing, PushesOnlyEndsThatAlmostTouchThrough)
{
    SelectionSet selection(Draw({Line(-0.0005, 0, 100, 0), Line(0, 30, 100, 30), Line(0, -50, 0, 50)}));
    CCADUtil::CurveExtend(selection, 0.5);
    EXPECT_NEAR(Peek<AcDbLine>(selection[0])->startPoint().x, -0.5005, 1e-9);
    EXPECT_EQ(Peek<AcDbLine>(selection[1])->startPoint().x, 0);
}

TEST_F(GapClosing, GivesWhatTryingAllPairsGives)
{
    for (unsigned seed = 0; seed < 30; ++seed) {
        CurveChain lines = UntidyLines(seed, 12);
        // A fence that pushes one end along, 12 at a time.
        lines.push_back(Line(-900, 500, -500, 500));
        for (int post = 0; post < 8; ++post)
            lines.push_back(Line(-492 + 12 * post, 450, -492 + 12 * post, 550));
        std::erase_if(lines, [](const CurvePiece& line) { return line.length() < 30; });
        SelectionSet pruned(Draw(lines)), all(Draw(lines));
        const int snapped = CCADUtil::ClosestEnts(pruned, 0);
        int expected = 0;
        for (int i = 0; i < std::ssize(lines); ++i) {
            for (int j = i + 1; j < std::ssize(lines); ++j) {
                SelectionSet pair({all[i], all[j]});
                expected += CCADUtil::ClosestEnts(pair, 0);
                all.add(pair.ids().back());
            }
        }
        EXPECT_EQ(snapped, expected);
        ASSERT_EQ(Describe(pruned.ids()), Describe(all.ids())) << seed;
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
        EXPECT_NEAR(curve->length(), entity == curves.back() ? 200 * kPi - 0.1 : length + 80, 1e-6);
    }
    EXPECT_EQ(Describe(curves[1].get()), "arc 327.082 32.918");
}

TEST_F(GapClosing, ConnectsExactlyTwoFreeEnds)
{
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
    curves[3]->close();
}
