// The steps around finding faces: flat working copies before, and filtering and ordering after.
#include "base/PartitionSort.h"
#include "platform/database/AngularDimension.h"
#include "platform/database/BlockReference.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/MText.h"
#include "platform/database/RadialDimension.h"
#include "platform/database/Region.h"
#include "platform/database/Solid.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/Text.h"
#include "tests/cadutil/CurveFixture.h"

#include <functional>
#include <random>

using testing::ElementsAre;

namespace {

// The filter tests work on regions built in memory, the others on entities in the drawing, so that
// both the ids and the entities behind them can be checked.
class OutlinePreparation : public CurveFixture {
protected:
    static std::unique_ptr<AcDbRegion> Region(const CurveChain& loop)
    {
        // On the heap and owned by the caller, because both GetAllRegionsId and Add take the
        // region over.
        return std::make_unique<AcDbRegion>(PlanarRegion(loop));
    }

    // Gives the areas in the order of the ids, so a test checks the order of the result as well as
    // what is left. Kept regions come out last first: loops of 5000 and then 6000 give 6000, 5000.
    static std::vector<double> AreasKept(const std::vector<CurveChain>& loops, int filter)
    {
        RegionList regions;
        std::ranges::transform(loops, std::back_inserter(regions), Region);
        AcDbObjectIdArray ids;
        // The regions are handed over here, so afterwards the survivors can be reached only
        // through their ids.
        CCADUtil::GetAllRegionsId(std::move(regions), ids, filter);
        std::vector<double> areas;
        for (const AcDbObjectId id : ids)
            areas.push_back(Peek<AcDbRegion>(id)->area());
        return areas;
    }
};

} // namespace

TEST_F(OutlinePreparation, FlattensWhatIsOffThePlane)
{
    // One curve of each kind, lifted by 0.001, which is too little for IsElevation to report but
    // not for flattening to remove.
    const CurveChain raised =
        TransformedChain({{Line(0, 0, 9, 0), Arc(0, 90), Circle(0, 0, 5), CurvePiece::ellipse({}, {9, 0, 0}, 0.5),
                           Spline({{0, 0, 0}, {5, 5, 0}, {9, 0, 0}})}},
                         AcGeMatrix3d::translation({0, 0, 0.001}));
    AcDbObjectIdArray ids = Draw(raised);
    ids.append(Add(std::make_unique<AcDbPolyline>(CurveSpan(raised).first(1), false)));
    for (const AcDbObjectId id : ids)
        EXPECT_FALSE(CCADUtil::IsElevation(Peek<AcDbEntity>(id)));
    // The text at z 5 is the one entity here that IsElevation reports.
    ids.append(Add(std::make_unique<AcDbText>(AcGePoint3d(0, 0, 5), L"A")));
    EXPECT_TRUE(CCADUtil::IsElevation(Peek<AcDbEntity>(ids.back())));
    CCADUtil::SetPickSetElevation(SelectionSet(ids));
    // Compared with exactly 0, so the curves lifted by a mere 0.001 must have been flattened along
    // with the text.
    for (const AcDbObjectId id : ids)
        EXPECT_EQ(Peek<AcDbEntity>(id)->getGeomExtents()->maxPoint().z, 0);
}

TEST_F(OutlinePreparation, FlattensAnnotationWithoutMovingItSideways)
{
    const AcGePoint3d a(0, 0, 0), b(600, 0, 0), c(0, 400, 0);
    auto paragraph = std::make_unique<AcDbMText>();
    paragraph->setContents(L"A1");
    auto frame = std::make_unique<AcDbBlockReference>(b, CCADUtil::MakeABlock(L"TK", InMemory({Line(0, 0, 9, 9)})));
    frame->attributes().emplace_back().setTextString(L"1");
    const AcDbObjectIdArray ids{Add(std::move(paragraph)),
                                Add(std::move(frame)),
                                Add(std::make_unique<AcDbSolid>(a, b, c)),
                                Add(std::make_unique<AcDbAlignedDimension>(a, b, c)),
                                Add(std::make_unique<AcDb3PointAngularDimension>(a, b, c, MidPoint(b, c))),
                                Add(std::make_unique<AcDbRadialDimension>(a, b, 50)),
                                Add(std::make_unique<AcDbDiametricDimension>(b, c, 50))};
    // Each entity is measured, lifted by 3, flattened and measured again. The box must return to
    // where it was, which shows that flattening changed z and left x and y alone.
    for (const AcDbObjectId id : ids) {
        SCOPED_TRACE(Describe(Peek<AcDbEntity>(id)));
        const AcDbExtents flat = CCADUtil::GetGeomExtents(AcDbObjectIdArray{id});
        CCADUtil::TransformIdArr({id}, AcGeMatrix3d::translation({0, 0, 3}));
        // Makes sure that the entity really was lifted; otherwise the comparison below would hold
        // without any flattening.
        ASSERT_EQ(Peek<AcDbEntity>(id)->getGeomExtents()->maxPoint().z, 3);
        CCADUtil::SetPickSetElevation(AcDbObjectIdArray{id});
        const AcDbExtents flattened = CCADUtil::GetGeomExtents(AcDbObjectIdArray{id});
        EXPECT_THAT(flattened.minPoint(), IsAt(flat.minPoint()));
        EXPECT_THAT(flattened.maxPoint(), IsAt(flat.maxPoint()));
    }
}

TEST_F(OutlinePreparation, ExplodesCopiesOrThePolylinesThemselves)
{
    AcDbObjectIdArray ids{AddLine({0, 0}, {1, 1}, L"石材"),
                          Add(std::make_unique<AcDbPolyline>(CurveChain{Line(0, 0, 5, 0), Line(5, 0, 5, 5)}, false)),
                          Draw({Circle(0, 0, 5)})[0]};
    SelectionSet copies;
    CCADUtil::GetExplodeCurvesSS(SelectionSet(ids), copies);
    EXPECT_THAT(Describe(copies.ids()), ElementsAre("0,0 1,1", "0,0 5,0", "5,0 5,5", "CIRCLE"));
    EXPECT_EQ(Peek<AcDbEntity>(copies[0])->layer(), L"石材");
    // Three originals and four copies: the line, the two sides of the polyline, and the circle.
    // The originals stay in the drawing.
    EXPECT_EQ(Entities().size(), 7u);

    CCADUtil::ExplodePolyLine(ids);
    // The array is changed in place: the polyline's id goes and its two lines are added at the
    // end, so the circle moves up to second place. The polyline itself leaves the drawing.
    EXPECT_THAT(Describe(ids), ElementsAre("0,0 1,1", "CIRCLE", "0,0 5,0", "5,0 5,5"));
    EXPECT_TRUE(Entities<AcDbPolyline>().empty());
}

TEST_F(OutlinePreparation, KeepsOnlyRegionsThatCanBeProducts)
{
    // With filter 1 a piece of 30 x 30 goes, while with filter 0 even 5 x 5 stays.
    EXPECT_THAT(AreasKept({Rectangle(0, 0, 30, 30)}, 1), ElementsAre());
    EXPECT_THAT(AreasKept({Rectangle(0, 0, 5, 5)}, 0), ElementsAre(25));
    // The strip 8.4 wide goes and the one 8.5 wide stays, with its area of 300 * 8.5 = 2550. Width
    // alone does not decide, since the 30 x 30 piece is wider and still goes.
    EXPECT_THAT(AreasKept({Rectangle(0, 0, 300, 8.4), Rectangle(0, 50, 300, 8.5), Rectangle(0, 90, 30, 30)}, 1),
                ElementsAre(2550));
    // A frame goes, and so does one of two copies.
    EXPECT_THAT(AreasKept({Rectangle(0, 0, 100, 50), Rectangle(0, 0, 500, 500), Rectangle(100, 0, 100, 60),
                           Rectangle(0, 0, 100, 50)},
                          1),
                ElementsAre(6000, 5000));
    // An L does not enclose the piece in its corner.
    EXPECT_THAT(
        AreasKept({Polygon({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}), Rectangle(50, 50, 50, 50)},
                  1),
        ElementsAre(2500, 7500));
}

// Compares the filter with a plain search over all pairs, on random rectangles and triangles. The
// smallest has two sides of 100, large enough that the filter drops none for its size and only
// enclosure matters.
TEST_F(OutlinePreparation, DropsTheFramesThatTryingAllPairsFinds)
{
    for (unsigned seed = 0; seed < 30; ++seed) {
        // On a coarse grid, so that many share edges, and some are drawn twice.
        std::mt19937 random(seed);
        // Gives a multiple of 100 from 0 up to (most - 1) * 100, so steps(4) is 0, 100, 200 or
        // 300.
        const auto steps = [&](int most) { return double(random() % most) * 100; };
        std::vector<CurveChain> loops;
        for (int i = 0; i < 20; ++i) {
            const double x = steps(5), y = steps(5), width = 100 + steps(4), height = 100 + steps(4);
            loops.push_back(i % 3 ? Rectangle(x, y, width, height)
                                  : Polygon({{x, y}, {x + width, y}, {x, y + height}}));
        }
        std::vector<PlanarRegion> left(loops.begin(), loops.end());
        std::vector<double> areas;
        // Goes from last to first and compares only with what is still left. Of two equal outlines
        // the later is therefore dropped and the earlier, with its twin gone, can stay. The areas
        // gather in the same order as in AreasKept.
        for (int i = std::ssize(left) - 1; i >= 0; --i) {
            // True if the other region lies within this one, as uniting them then leaves the area
            // as it was: a 500 x 500 frame united with a 100 x 50 piece inside it stays at 250000.
            // The address test keeps a region from being compared with itself, while a copy still
            // counts.
            const auto addsNothing = [&](const PlanarRegion& other) {
                return &other != &left[i] &&
                       left[i].combined(BooleanOperation::Unite, other)->area() - left[i].area() < 0.001;
            };
            if (std::ranges::any_of(left, addsNothing))
                left.erase(left.begin() + i);
            else
                areas.push_back(left[i].area());
        }
        ASSERT_EQ(AreasKept(loops, 1), areas) << seed;
    }
}

TEST_F(OutlinePreparation, ThousandsOfOutlinesInOnePlaceKeepTheOrderOfTheQuicksort)
{
    // All the lines compare equal, yet a quicksort is not stable and may reorder them. The test
    // therefore compares the ids, and any other arrangement of equal lines fails.
    AcDbObjectIdArray ids = Draw(CurveChain(3000, Line(0, 0, 600, 300))), expected = ids;
    CCADUtil::QuickSort(ids, 0, ids.length() - 1, 0);
    PartitionSortEqual(expected, 0, expected.length() - 1);
    EXPECT_TRUE(ids == expected);
}

// Outlines whose edges are within the tolerances of some others but not of all, so that the comparison contradicts
// itself, and so many that the quicksort takes quadratic time on them.
TEST_F(OutlinePreparation, ThousandsOfNearlyEqualOutlinesKeepTheOrderOfTheQuicksort)
{
    std::mt19937 random(5); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    const auto oneOf = [&](std::initializer_list<double> values) { return values.begin()[random() % values.size()]; };
    const struct {
        const char* outlines;
        std::function<CurveChain()> outline;
    } cases[] = {
        {"edges 2 apart",
         [&] {
             return Rectangle(oneOf({0, 2, 4}), oneOf({0, 2, 4}), oneOf({600, 602, 604}), oneOf({300, 302, 304}));
         }},
        {"rows that merge with some",
         [&] {
             // The height is worked out from the chosen top, so that tops land on exactly 300, 308
             // or 316 whatever the bottom: 60 and 308 give a height of 248.
             const double bottom = oneOf({0, 4, 60}), top = oneOf({300, 308, 316});
             return Rectangle(oneOf({0, 2}), bottom, oneOf({600, 602}), top - bottom);
         }},
    };
    for (const auto& c : cases) {
        AcDbObjectIdArray ids;
        for (int i = 0; i < 5000; ++i)
            ids.append(Add(Region(c.outline())));
        // Each order starts again from the unsorted ids, because the result depends on the
        // starting arrangement.
        for (const int order : {0, 2, 4, 7, 13}) {
            AcDbObjectIdArray sorted = ids, expected = ids;
            CCADUtil::QuickSort(sorted, 0, sorted.length() - 1, order);
            // The comparison is not a consistent ordering on these outlines, so std::sort must not
            // be given it and no single result is right by itself. The reference is the
            // arrangement that PartitionSort reaches. Only -1 means "before"; 0 and 1 both count
            // as not before.
            PartitionSort(expected, [&](AcDbObjectId a, AcDbObjectId b) {
                return CCADUtil::CompareSpaceByPos(a, b, order) == -1;
            });
            EXPECT_TRUE(sorted == expected) << c.outlines << ", order " << order;
        }
        // Clears the drawing of these regions before the next case adds its own 5000.
        std::ranges::for_each(ids, CCADUtil::DeleteObject);
    }
}

TEST_F(OutlinePreparation, SortsInEveryReadingOrderAlsoOnALockedLayer)
{
    // 3 4 5
    // 0 1 2, each a little out of line.
    AcDbObjectIdArray panels;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3, column = i % 3;
        // The upper row is shifted 2 to the right and the odd panels 2 up: panel 3 lies at (2,
        // 202) and panel 4 at (202, 200). Sorting must see through these steps to find rows and
        // columns.
        panels.append(Add(Region(Rectangle(column * 200 + row * 2, row * 200 + i % 2 * 2, 190, 190))));
    }
    // Entities on a locked layer cannot be opened for writing in the ordinary way, so the sort has
    // to manage by reading. The lock comes after the panels have been added.
    OpenForWrite<AcDbLayerTableRecord>(Database().layerTable().getAt(L"0"))->setIsLocked(true);
    // The index is the order passed to QuickSort, and each digit is a panel. Order 2, "345012",
    // takes the upper row first, from left to right; order 4, "031425", goes column by column from
    // the left, each from the bottom up. Orders 8 and 9 repeat 0 and 4.
    const char* const expected[] = {"012345", "210543", "345012", "543210", "031425",
                                    "251403", "304152", "524130", "012345", "031425"};
    for (int order = 0; order < std::ssize(expected); ++order) {
        AcDbObjectIdArray ids{panels[4], panels[0], panels[5], panels[2], panels[1], panels[3]};
        CCADUtil::QuickSort(ids, 0, 5, order);
        std::string found;
        // Turns each id back into the digit of its panel, its index in panels.
        for (const AcDbObjectId id : ids)
            found += char('0' + (std::ranges::find(panels, id) - panels.begin()));
        EXPECT_EQ(found, expected[order]) << order;
    }

    // Level tops make one row of pieces whose bottoms differ, but only by id.
    const AcDbObjectId low = Add(Region(Rectangle(300, 0, 100, 200))), high = Add(Region(Rectangle(0, 50, 100, 150)));
    // Both tops are at 200, the bottoms at 50 and 0. By id the two share a row and the left one
    // goes first; by pointer the lower bottom goes first.
    EXPECT_EQ(CCADUtil::CompareSpaceByPos(high, low, 0), -1);
    EXPECT_EQ(CCADUtil::CompareSpaceByPos(Peek<AcDbRegion>(high), Peek<AcDbRegion>(low), 0), 1);
    EXPECT_EQ(CCADUtil::CompareSpaceByPos(high, low, 13), -1);
    EXPECT_EQ(CCADUtil::CompareSpaceByPos(low, low, 3), 0);

    AcGePoint3dArray points{{0, 3, 0}, {1, 1, 0}, {2, 2, 0}};
    CCADUtil::QuickSortPtArr(points, 0, 2, 12);
    // Order 12 sorts by y: 1, 2, 3. The x values 1, 2, 0 show that x is not the key.
    EXPECT_THAT(points, ElementsAre(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(0, 3, 0)));
}
