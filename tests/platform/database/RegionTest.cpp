/*
 * Checks planar regions and hatches: boolean operations, areas, saving to DXF and the strokes of a
 * hatch pattern. Small helpers turn boxes and curve chains into regions, and the tests combine
 * them and compare areas, edges and extents. The saving tests write a drawing to text, parse it
 * and look the region up by its handle, because the file holds it as ordinary entities. The hatch
 * tests use the same box loops as boundaries or as the frame for clipping.
 */
#include "platform/database/Region.h"

#include "platform/database/Hatch.h"
#include "platform/dxf/Dxf.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// The corners run counterclockwise without repeating the first. The type bits are added to the
// polyline flag, so a caller passes just the extra ones.
HatchLoop BoxLoop(double left, double bottom, double right, double top, int type = 0)
{
    return {type | HatchLoop::kPolyline, {{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

// The curves must enclose an area: without a resulting region, at(0) throws.
AcDbRegion Inside(const CurveChain& curves)
{
    return *AcDbRegion::createFromCurves(curves).at(0);
}

AcDbRegion Box(double left, double bottom, double right, double top)
{
    return Inside(BoxLoop(left, bottom, right, top).outline());
}

// The region is taken by value, so the caller's own one stays as it was.
AcDbRegion Combined(AcDbRegion region, AcDb::BoolOperType operation, const AcDbRegion& other)
{
    EXPECT_EQ(region.booleanOper(operation, other), Acad::eOk);
    return region;
}

// Closes the top curve with two straight lines that meet at (0, -50), so the ends of the curve
// must not lie in line with that point.
AcDbRegion Arched(const CurvePiece& top)
{
    return Inside(
        {top, CurvePiece::line(top.endPoint(), {0, -50, 0}), CurvePiece::line({0, -50, 0}, top.startPoint())});
}

// A multiset compares how many edges there are of each class and ignores their order, which may
// change on the way through a file.
std::multiset<CString> EdgeClasses(const AcDbRegion& region)
{
    std::multiset<CString> names;
    for (const auto& edge : region.explode())
        names.insert(edge->isA()->name());
    return names;
}

TEST(Region, BooleansLeaveClonesAloneAndRefuseOtherHeights)
{
    AcDbRegion panel = Box(0, 0, 600, 300);
    const auto clone = Clone(panel);
    ASSERT_EQ(panel.booleanOper(AcDb::kBoolUnite, Box(600, 0, 1200, 300)), Acad::eOk);
    // The shared side disappears and the sides in line with each other merge, so the union of two
    // boxes has four edges and not six or eight.
    EXPECT_EQ(panel.explode().size(), 4u);
    EXPECT_TRUE(panel.getAreaProp()->centroid.isEqualTo({600, 150}, 1e-9));
    EXPECT_TRUE(panel.contains({1200, 10, 0}));
    EXPECT_FALSE(clone->contains({1200, 10, 0}));

    clone->transformBy(AcGeMatrix3d::translation({0, 0, 2}));
    EXPECT_EQ(panel.booleanOper(AcDb::kBoolSubtract, *clone), Acad::eNonCoplanarGeometry);
    // The refused operation leaves the area at 1200 times 300.
    EXPECT_DOUBLE_EQ(panel.area(), 360000);
    // The boxes do not overlap. The operation itself succeeds, but an empty region has no area
    // properties.
    EXPECT_FALSE(Combined(panel, AcDb::kBoolIntersect, Box(-9, 0, -1, 5)).getAreaProp());
}

TEST(Region, IsSavedAsOrdinaryEntitiesAndComesBackExact)
{
    const AcDbRegion disc = Inside({CurvePiece::circle({100, 100, 0}, 40)});
    const AcDbRegion oval = Inside({CurvePiece::ellipse({0, 150, 0}, {80, 30, 0}, 0.5)});
    // The last point is just 3e-5 from the first, so the closing edge is very short and must
    // survive saving.
    const HatchLoop lastEdgeTiny{HatchLoop::kPolyline, {{0, 0}, {600, 0}, {600, 300}, {-1, 300}, {0, 3e-5}}};
    const AcGePoint3dArray wave{{100, 0, 0}, {50, 60, 0}, {-20, 30, 0}, {-100, 0, 0}};
    // A single outline of lines and arcs fits a polyline, and a whole circle or ellipse has its
    // own record. A hole, an elliptic or spline edge within an outline, or two boxes that touch at
    // one corner need several entities, which are held in a block and saved as an INSERT.
    const struct {
        AcDbRegion region;
        std::string record;
    } cases[] = {
        {Box(0, 0, 600, 300), "LWPOLYLINE"},
        {Combined(Box(100, 0, 600, 300), AcDb::kBoolSubtract, disc), "LWPOLYLINE"},
        {AcDbRegion(PlanarRegion(lastEdgeTiny.outline())), "LWPOLYLINE"},
        {disc, "CIRCLE"},
        {oval, "ELLIPSE"},
        {Combined(Box(0, 0, 600, 300), AcDb::kBoolSubtract, oval), "INSERT"},
        {Arched(CurvePiece::spline(*Nurbs::through(wave))), "INSERT"},
        {Combined(Box(0, 0, 600, 300), AcDb::kBoolSubtract, disc), "INSERT"},
        {Combined(Box(0, 0, 60, 30), AcDb::kBoolUnite, Box(60, 30, 90, 90)), "INSERT"},
    };
    for (const auto& [shape, record] : cases) {
        SCOPED_TRACE(record + " of area " + std::to_string(shape.area()));
        AcDbDatabase drawing;
        SetWorkingDatabase(&drawing);
        auto region = Clone(shape);
        // The large offset leaves fewer digits for the shape itself, and the height of 5 and the
        // rotation must come back as well.
        region->transformBy(AcGeMatrix3d::translation({4e7, 3e6, 5}) * AcGeMatrix3d::rotation(0.3));
        region->setVisibility(AcDb::kInvisible);
        // Copied before the region is moved into the drawing, to have something to compare with.
        const AcDbRegion saved = *region;
        const AcDbHandle handle = drawing.modelSpace().appendAcDbEntity(std::move(region)).handle();

        const std::string file = FormatDxf(drawing);
        // The name of the first entity follows closely after the section heading, so 40 characters
        // are enough to hold it.
        EXPECT_THAT(file.substr(file.find("ENTITIES"), 40), testing::HasSubstr(record));
        const auto reopened = ParseDxf(file, L"region.dxf");
        const std::size_t blocks = reopened->blockTable().ids().size();
        {
            // Whatever record was written, the object under the old handle must be a region again.
            // The scope closes it before the drawing is saved once more.
            const auto found = OpenForWrite<AcDbRegion>(reopened->idOfHandle(handle));
            ASSERT_TRUE(found);
            EXPECT_NEAR(found->area(), saved.area(), 1e-4);
            EXPECT_NEAR(found->perimeter(), saved.perimeter(), 1e-6);
            EXPECT_TRUE(found->getGeomExtents()->minPoint().isEqualTo(saved.getGeomExtents()->minPoint(), 1e-6));
            EXPECT_EQ(EdgeClasses(*found), EdgeClasses(saved));
            EXPECT_EQ(found->visibility(), AcDb::kInvisible);
        }
        // Saving again must not pile up blocks from the earlier save.
        FormatDxf(*reopened);
        EXPECT_EQ(reopened->blockTable().ids().size(), blocks);
    }
}

TEST(Region, AChangedShapeIsSavedAnewAndLeavesItsClonesAsTheyWere)
{
    AcDbDatabase drawing;
    SetWorkingDatabase(&drawing);
    const AcDbRegion frame = Combined(Box(0, 0, 100, 100), AcDb::kBoolSubtract, Box(10, 10, 90, 90));
    const AcDbObjectId first = drawing.modelSpace().appendAcDbEntity(frame.clone());
    FormatDxf(drawing);
    // The clone is made after a save, when the first region already has a saved form. Scaling the
    // first must renew its own form without touching the clone's. The frame covers 10000 less
    // 6400, or 3600, and doubling its size gives four times that.
    const AcDbObjectId second = drawing.modelSpace().appendAcDbEntity(Peek<AcDbRegion>(first)->clone());
    OpenForWrite<AcDbRegion>(first)->transformBy(AcGeMatrix3d::scaling(2));

    const auto reopened = ParseDxf(FormatDxf(drawing), L"region.dxf");
    EXPECT_DOUBLE_EQ(OpenForRead<AcDbRegion>(reopened->idOfHandle(first.handle()))->area(), 4 * 3600);
    EXPECT_DOUBLE_EQ(OpenForRead<AcDbRegion>(reopened->idOfHandle(second.handle()))->area(), 3600);
}

TEST(Hatch, GivesItsAreaOnlyWhenItsLoopsAreSound)
{
    const HatchLoop outer = BoxLoop(0, 0, 100, 100, HatchLoop::kExternal);
    CurveChain open = outer.outline();
    // Without its last edge the outline no longer closes.
    open.pop_back();
    const struct {
        const char* name;
        std::vector<HatchLoop> loops;
        double area;
    } cases[] = {
        {"island in an island", {outer, BoxLoop(10, 10, 90, 90), BoxLoop(20, 20, 30, 30)}, 3700},
        {"text", {outer, BoxLoop(10, 10, 90, 90, HatchLoop::kTextIsland)}, 10000},
        {"side by side", {outer, BoxLoop(100, 0, 150, 100)}, 15000},
        {"crossing loops", {outer, BoxLoop(50, 50, 150, 150)}, 0},
        {"doubled loop", {outer, outer}, 0},
        {"open", {{.edges = open}}, 0},
        {"figure of eight", {{HatchLoop::kPolyline, {{0, 0}, {10, 10}, {10, 0}, {0, 10}}}}, 0},
        {"no loops", {}, 0},
    };
    // Nested loops alternate between filled and empty: 10000 less 6400 plus 100 is 3700. A text
    // island takes nothing away. Boxes that share a side add up to 15000. Loops that cross,
    // coincide, stay open or cut themselves give no area, which counts as 0 here.
    for (const auto& [name, loops, area] : cases) {
        AcDbHatch hatch;
        for (const HatchLoop& loop : loops)
            hatch.appendLoop(loop);
        const auto region = hatch.getRegionArea();
        EXPECT_NEAR(region ? region->area() : 0, area, 1e-6) << name;
    }
}

TEST(Hatch, PatternStrokesAreClippedDashedAndBounded)
{
    const std::vector<AcGePoint3dArray> frame{FlattenedChain(BoxLoop(0, 0, 100, 100).outline(), 1),
                                              FlattenedChain(BoxLoop(20, 20, 80, 80).outline(), 1)};
    const auto strokes = [&](const HatchLineFamily& family) {
        return HatchPattern{.families = {family}}.strokes(frame, 0);
    };
    const auto length = [&](const HatchLineFamily& family) {
        double sum = 0;
        for (const auto& [from, to] : strokes(family))
            sum += from.distanceTo(to);
        return sum;
    };
    // Ten level lines lie at heights 5 to 95. Four of them run the full 100, and the six from 25
    // to 75 lose 60 each to the inner box: 400 plus 240 is 640.
    EXPECT_NEAR(length({0, {0, 5}, {0, 10}}), 640, 1e-9);
    // The upright lines fall at x 5 to 95 although the base point is far away. Dashes of 4 with
    // gaps of 6 leave four tenths of 640, which is 256.
    EXPECT_NEAR(length({kHalfPi, {-1005, 1003}, {10, 3}, {4, -6}}), 256, 1e-9);
    // Spacings and dashes near or at zero would ask for a huge or endless number of strokes, so
    // the count has to stay bounded. The same goes for a base point at 1e300.
    for (const double tiny : {1e-3, 1e-12, 1e-300, 0.0})
        EXPECT_LT(strokes({0.3, {1e9, 0}, {0, tiny}, {tiny, -tiny}}).size(), 10000u) << tiny;
    EXPECT_LT(strokes({0.3, {1e300, 1e300}, {0, 1}, {1, -1}}).size(), 10000u);
}

} // namespace
