/*
 * Checks how overlapping, touching and repeated lines and arcs are merged, by comparing short text
 * descriptions of what is left, in order and with direction. Merging works in place: the container
 * handed in shrinks, and curves that belong to the drawing are erased from it as well. Fixed cases
 * set out the rules for a pair. The random tests then compare a merge of the whole list with one
 * that feeds the same functions two curves at a time, so they catch pairs that are skipped or
 * visited in another order, not a wrong rule for the pair itself.
 */
#include "tests/cadutil/CurveFixture.h"

using RemoveDuplicates = CurveFixture;
using testing::ElementsAre;

// A line drawn in strokes, the second of which lies beside its middle, where only the whole line reaches.
static CurveChain StrokesAndOneBeside()
{
    // The short line comes second in the list, ahead of the strokes near it. The first stroke ends
    // 149000 away from it and reaches it only after taking in the others.
    CurveChain curves{Line(0, 0, 1000, 0), Line(150000, 1, 150100, 1)};
    for (double x = 1000; x < 300000; x += 1000)
        curves.push_back(Line(x, 0, x + 1000, 0));
    return curves;
}

TEST_F(RemoveDuplicates, EveryFormMergesLinesAndArcs)
{
    // The earlier line survives, stretched, and keeps its direction: in "overhang" it runs from 60
    // to 40, so the result reads from 100 to 0. For arcs the length of a gap counts, not just its
    // angle: 0.005 degrees at radius 100 is about 0.009 and is closed, while 0.008 degrees at
    // radius 20000 is about 2.8 and is not. Arcs that together fill a circle stay two arcs.
    const struct {
        const char* name;
        CurveChain curves;
        Texts left;
    } cases[] = {
        {"inside", {Line(0, 0, 100, 0), Line(80, 0, 20, 0), Line(50, 0, 50, 0)}, {"0,0 100,0"}},
        {"overlap", {Line(0, 0, 100, 0), Line(150, 0, 50, 0)}, {"0,0 150,0"}},
        {"end to end", {Line(100, 0, 200, 0), Line(0, 0, 100, 0), Line(200, 0, 300, 0)}, {"0,0 300,0"}},
        {"overhang", {Line(60, 0, 40, 0), Line(0, 0, 100, 0)}, {"100,0 0,0"}},
        {"parallel", {Line(0, 0, 100, 0), Line(0, 0.001, 100, 0.001)}, {"0,0 100,0", "0,0.001 100,0.001"}},
        // Strokes a hair apart that overlap at length have ends that pass the on-segment test, but are not in line.
        {"0.1 apart, overlapping 60",
         {Line(0, 0, 1000, 0), Line(940, 0.1, 2000, 0.1)},
         {"0,0 1000,0", "940,0.1 2000,0.1"}},
        {"0.129 apart, overlapping 100",
         {Line(0, 600, 950, 600), Line(850, 600.129, 1800, 600.129)},
         {"0,600 950,600", "850,600.129 1800,600.129"}},
        {"0.2 apart, overlapping 300",
         {Line(0, 0, 1000, 0), Line(700, -0.2, 2000, -0.2)},
         {"0,0 1000,0", "700,-0.2 2000,-0.2"}},
        {"0.1 apart, overlapping 1200 the other way",
         {Line(0, 0, 4000, 0), Line(4600, 0.1, 2800, 0.1)},
         {"0,0 4000,0", "4600,0.1 2800,0.1"}},
        {"upright, 0.129 apart, overlapping 100",
         {Line(600, 0, 600, 950), Line(599.871, 850, 599.871, 1800)},
         {"600,0 600,950", "599.871,850 599.871,1800"}},
        {"slanted, 0.1 apart, overlapping 100",
         {Line(0, 0, 600, 800), Line(539.92, 720.06, 1199.92, 1600.06)},
         {"0,0 600,800", "539.92,720.06 1199.92,1600.06"}},
        {"in line, overlapping 100", {Line(0, 600, 950, 600), Line(850, 600, 1800, 600)}, {"0,600 1800,600"}},
        {"in line but for rounding, overlapping 1200",
         {Line(0, 0, 4000, 0), Line(4600, 0.000005, 2800, 0.000005)},
         {"0,0 4600,0"}},
        {"corner", {Line(0, 0, 100, 0), Line(100, 0, 100, 50)}, {"0,0 100,0", "100,0 100,50"}},
        {"beside a long line", {Line(0, 0, 300000, 0), Line(150000, 1, 150100, 1)}, {"0,0 300000,0"}},
        {"beside a long line drawn in strokes", StrokesAndOneBeside(), {"0,0 300000,0"}},
        {"arcs go last", {Arc(0, 90), Line(0, 0, 9, 0), Arc(45, 135)}, {"0,0 9,0", "arc 0 135"}},
        {"arcs touch", {Arc(350, 10), Arc(10, 40), Arc(300, 349.995)}, {"arc 300 40"}},
        {"arc inside, across zero", {Arc(5, 10), Arc(350, 20), Arc(352, 355)}, {"arc 350 20"}},
        {"arcs cover the circle", {Arc(300, 60), Arc(30, 320)}, {"arc 30 320", "arc 300 60"}},
        {"two halves", {Arc(0, 180), Arc(180, 360)}, {"arc 180 0", "arc 0 180"}},
        {"a ring closed but for rounding", {Arc(10, 200), Arc(190, 10 - 1e-9)}, {"arc 190 10", "arc 10 200"}},
        {"other circle", {Arc(0, 90), Arc(0, 80, 100.02)}, {"arc 0 80", "arc 0 90"}},
        {"gap above the cap", {Arc(0, 10, 20000), Arc(10.008, 20, 20000)}, {"arc 10.008 20", "arc 0 10"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EntityList owned = InMemory(test.curves);
        CCADUtil::CurveRemoveDup(owned);
        EXPECT_EQ(Describe(owned), test.left);

        // Counted anew for each case, since the survivors of earlier cases are still in the
        // drawing.
        const std::size_t before = Entities().size();
        AcDbObjectIdArray ids = Draw(test.curves);
        CCADUtil::CurveRemoveDup(ids);
        EXPECT_EQ(Describe(ids), test.left);

        SelectionSet selection(Draw(test.curves));
        CCADUtil::CurveRemoveDup(selection, 0);
        EXPECT_EQ(Describe(selection.ids()), test.left);
        // The curves were drawn twice, once for the ids and once for the selection, and each time
        // only the survivors may remain. The owned list never entered the drawing and adds
        // nothing.
        EXPECT_EQ(Entities().size(), before + 2 * test.left.size());
    }
}

TEST_F(RemoveDuplicates, ArcsThatNearlyCloseBecomeACircleOnlyByPointer)
{
    // The halves leave gaps of 0.004 degrees at 0 and 0.005 degrees at 180.
    const CurveChain halves{Arc(0.004, 180), Arc(180.005, 0)};
    EntityPointers open;
    // The entities are released from their smart pointers and stay open, so the one that survives
    // has to be closed by hand below.
    for (const AcDbObjectId id : Draw(halves))
        open.append(OpenForWrite<AcDbEntity>(id).release());
    CCADUtil::CurveRemoveDup(open, 1);
    ASSERT_EQ(open.length(), 1);
    open[0]->close();
    EXPECT_THAT(Entities(), ElementsAre(open[0]));
    EXPECT_EQ(Describe(open[0]), "CIRCLE");

    AcDbObjectIdArray ids = Draw(halves);
    CCADUtil::ArcRemoveDup(ids);
    // By id the gap at 0 is closed but the one at 180 stays, leaving a single arc that runs from
    // 180.005 through 0 to 180.
    EXPECT_THAT(Describe(ids), ElementsAre("arc 180.005 180"));
}

TEST_F(RemoveDuplicates, AnArcOfAWholeTurnIsNeverTakenForAShortOne)
{
    for (int start = 0; start < 360; start += 7) {
        EntityList arcs = InMemory({Arc(start - 5, start + 5)});
        // Start and end fall on the same direction, so once the angles are reduced to one turn
        // this arc can look as if it had no length.
        arcs.push_back(std::make_unique<AcDbArc>(AcGePoint3d(), 100, ToRadians(start), ToRadians(start + 360)));
        CCADUtil::CurveRemoveDup(arcs);
        // The whole circle is 200 wide. Had the arc of 10 degrees swallowed it, the box would be
        // at most about 17 wide.
        EXPECT_NEAR(CCADUtil::GetGeomExtents(arcs).width(), 200, 1e-6) << start;
    }
}

TEST_F(RemoveDuplicates, AMirroredArcTakesTheHeavierPenAndStaysInPlace)
{
    // Seen along the negative z axis, angles 0 to 90 cover 90 to 180 degrees in plan. Together
    // with the arc from 45 to 135 that makes 45 to 180.
    AcDbObjectIdArray ids{Add(std::make_unique<AcDbArc>(AcGePoint3d(), -AcGeVector3d::kZAxis, 100, 0, kHalfPi))};
    ids.append(Draw({Arc(45, 135)}));
    OpenForWrite<AcDbEntity>(ids[1])->setLineWeight(AcDb::LineWeight(50));
    CCADUtil::ArcRemoveDup(ids);
    EXPECT_THAT(Describe(ids), ElementsAre("arc 45 180"));
    // The weight was set on the second arc only, so the surviving first one must have taken it
    // over.
    EXPECT_EQ(Peek<AcDbEntity>(ids[0])->lineWeight(), 50);
}

TEST_F(RemoveDuplicates, AnArcThatStandsUprightIsNeverMerged)
{
    AcDbObjectIdArray ids = Draw({Arc(0, 90)});
    // Centre, radius and angles equal those of the flat arc, so only the normal can keep the two
    // apart.
    ids.append(Add(std::make_unique<AcDbArc>(AcGePoint3d(), AcGeVector3d::kXAxis, 100, 0, kHalfPi)));
    CCADUtil::ArcRemoveDup(ids);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(Describe(Peek<AcDbEntity>(ids[0])), "arc 0 90");
    EXPECT_TRUE(Peek<AcDbArc>(ids[1])->normal().isEqualTo(AcGeVector3d::kXAxis));
}

TEST_F(RemoveDuplicates, LinetypesCanKeepLinesApart)
{
    SelectionSet selection(Draw({Line(0, 0, 100, 0), Line(0, 0, 50, 0)}));
    ASSERT_EQ(OpenForWrite<AcDbEntity>(selection[1])->setLinetype(L"Continuous"), Acad::eOk);
    // This call has to come first: with 1 the different linetypes keep both lines, and with 0 the
    // shorter is merged into the longer.
    CCADUtil::CurveRemoveDup(selection, 1);
    EXPECT_EQ(selection.length(), 2);
    CCADUtil::CurveRemoveDup(selection, 0);
    EXPECT_EQ(selection.length(), 1);
}

// Each later line by itself with each earlier one, as the merging visits them.
static void MergePairByPair(EntityList& all)
{
    // Runs from the last index down to 1, as the first line has none before it. With an empty list
    // the loop does not start.
    for (std::size_t later = all.size(); later-- > 1;) {
        // Lines that hold one of its ends come before those that it overhangs.
        const CurvePiece line = AcDbLine::cast(all[later].get())->piece();
        // The first pass offers the line to those whose box holds one of its ends, the second to
        // the rest.
        for (const bool byEnd : {true, false}) {
            for (std::size_t earlier = 0; earlier < later && all[later]; ++earlier) {
                // Measured afresh for each pair, because an earlier line may have grown by taking
                // in another.
                const AcDbExtents box = *all[earlier]->getGeomExtents();
                if (byEnd != (box.contains(line.startPoint()) || box.contains(line.endPoint())))
                    continue;
                // The earlier line stays owned by the list, while the later one is released, since
                // the merge may delete it. If both remain, the later goes back into its slot;
                // otherwise the slot stays empty, which also ends the search.
                EntityPointers pair{all[earlier].get(), all[later].release()};
                CCADUtil::CurveRemoveDup(pair, 0);
                all[later].reset(pair.length() == 2 ? pair[1] : nullptr);
            }
        }
    }
    // Empty slots are removed only at the end, so that indices hold during the loops.
    std::erase(all, nullptr);
}

// An edge traced from a survey in pieces a few hundredths long, turned, so that neighbours run on nearly in line,
// with a stretch of it traced again, forwards or backwards.
static CurveChain TracedEdge(unsigned seed)
{
    std::mt19937 random(seed);
    const double radius = 500 + double(random() % 2000), turn = double(random() % 360);
    AcGePoint3dArray points;
    // Steps of 0.02 to 0.05 along an arc of radius 500 or more, so neighbours differ in direction
    // by at most about 0.0001 radians.
    for (double along = 0; points.length() < 200; along += 0.02 + double(random() % 4) * 0.01)
        points.append(AcGePoint3d(radius, 0, 0).rotateBy(ToRadians(turn) + along / radius, AcGeVector3d::kZAxis));
    CurveChain edge;
    for (int i = 1; i < points.length(); ++i)
        edge.push_back(Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y));
    // The stretch ends at 189 at the latest, within the 199 pieces of the edge, so no repeated
    // piece is repeated again.
    const int from = int(random() % 100), to = from + 1 + int(random() % 90);
    for (int i = from; i < to; ++i)
        edge.push_back(seed % 2 ? edge[i] : edge[i].reversed());
    return edge;
}

TEST_F(RemoveDuplicates, GivesWhatTryingAllPairsGives)
{
    for (unsigned seed = 0; seed < 30; ++seed) {
        for (const CurveChain& lines : {UntidyLines(seed, 3), TracedEdge(seed)}) {
            // Two separate copies, because both merges change their list.
            EntityList pruned = InMemory(lines), all = InMemory(lines);
            CCADUtil::CurveRemoveDup(pruned);
            MergePairByPair(all);
            ASSERT_EQ(Describe(pruned), Describe(all)) << seed;
        }
    }
}

TEST_F(RemoveDuplicates, ArcsGiveWhatTryingAllPairsGives)
{
    for (unsigned seed = 0; seed < 30; ++seed) {
        // Circles that are just the same, and just not.
        std::mt19937 random(seed);
        // Gives 0, 0.0045, 0.009 or 0.0135. Applied to both centre coordinates and the radius, it
        // makes circles that match some of the others but not all.
        const auto slip = [&] { return double(random() % 4) * 0.0045; };
        CurveChain arcs;
        for (int i = 0; i < 30; ++i) {
            // Starts and sweeps are multiples of 30 degrees, so many arcs touch end to end,
            // overlap or coincide.
            const double from = double(random() % 12) * kPi / 6, sweep = double(1 + random() % 3) * kPi / 6;
            arcs.push_back(CurvePiece::arc({slip(), slip(), 0}, 100 + slip(), from, from + sweep));
        }
        const AcDbObjectIdArray all = Draw(arcs);
        for (int later = all.length() - 1; later > 0; --later) {
            // Tries the nearest earlier arc first and stops as soon as the later one has been
            // merged away.
            for (int earlier = later - 1; earlier >= 0 && !all[later].isErased(); --earlier) {
                AcDbObjectIdArray pair{all[earlier], all[later]};
                CCADUtil::ArcRemoveDup(pair);
            }
        }
        Texts left = Describe(all);
        // Merging shortens only the pair, so erased arcs keep their place in all and are described
        // by an empty text.
        std::erase(left, "");
        AcDbObjectIdArray pruned = Draw(arcs);
        CCADUtil::ArcRemoveDup(pruned);
        ASSERT_EQ(Describe(pruned), left) << seed;
    }
}

TEST_F(RemoveDuplicates, LinesFoldBackIntoTheirPolyline)
{
    const AcDbObjectId polyline = Add(std::make_unique<AcDbPolyline>(Rectangle(0, 0, 100, 50), true));
    AcDbObjectIdArray curves{polyline, Add(std::make_unique<AcDbPolyline>(Rectangle(500, 0, 9, 9), true)),
                             Draw({Arc(0, 9)})[0]};
    AcDbObjectIdArray lines = Draw({Line(100, 0.005, 0, 0), Line(0, 50, 0, 0)});
    CCADUtil::Curve2PolyLine(lines, curves);
    // The first line, with one end 0.005 off the lower side, is replaced by the polyline, whose id
    // comes after the line that remains.
    EXPECT_THAT(Describe(lines), ElementsAre("0,50 0,0", "LWPOLYLINE"));
    EXPECT_THAT(curves, ElementsAre(polyline));
    // The small rectangle and the arc match neither line and leave the drawing too, so only the
    // polyline and one line remain.
    EXPECT_EQ(Entities().size(), 2u);
}
