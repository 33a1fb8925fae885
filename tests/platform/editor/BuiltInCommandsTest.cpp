/*
 * Runs the built-in commands through scripts or tokens and compares the resulting boxes. BoxOf
 * reduces an entity or a view to four rounded numbers, so results can be compared for equality.
 * Within a test the cases build on each other: moves add up, clips stay and zooms start from the
 * view left before.
 */
#include "platform/database/Arc.h"
#include "platform/database/Polyline.h"
#include "platform/database/RasterImage.h"
#include "platform/editor/Document.h"
#include "platform/editor/Linetypes.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "tests/support/EditorFixture.h"

#include <array>
#include <tuple>

using namespace testing;
using BuiltInCommandsTest = EditorFixture;

namespace {

using Box = std::array<double, 4>;

Box BoxOf(const AcDbExtents& extents)
{
    // Rounding to six decimals hides floating-point noise, which exact comparison of the arrays
    // would not forgive.
    const auto rounded = [](double value) { return std::round(value * 1e6) / 1e6; };
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    return {rounded(low.x), rounded(low.y), rounded(high.x), rounded(high.y)};
}

Box BoxOf(AcDbObjectId id)
{
    return BoxOf(Peek<AcDbEntity>(id)->getGeomExtents().value());
}

} // namespace

TEST_F(BuiltInCommandsTest, MoveLeavesLockedLayersAlone)
{
    const AcDbObjectId free = AddLine({0, 0}, {10, 0}), locked = AddLine({0, 50}, {10, 50}, L"locked");
    // The first move shifts by 101 - 1 = 100. In the second the empty answer makes 0,7 the
    // displacement itself. The third is cancelled and changes nothing. "ALL" skips the locked
    // layer each time.
    RunScript({"-LAYER LO lock*", "MOVE", "ALL", "", "1,1", "101,1", "MOVE", "ALL", "", "0,7", "", "MOVE", "ALL", "",
               "9,9", "@esc"});
    EXPECT_EQ(BoxOf(free), (Box{100, 7, 110, 7}));
    EXPECT_EQ(BoxOf(locked), (Box{0, 50, 10, 50}));
}

TEST_F(BuiltInCommandsTest, OffsetGoesTowardsThePoint)
{
    auto outline = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d corner : {AcGePoint2d(0, 0), {200, 0}, {200, 100}, {0, 100}})
        outline->addVertex(corner);
    outline->setClosed(true);
    const AcDbObjectId panel = Add(std::move(outline)), line = AddLine({100, 0}, {0, 0});
    const AcDbObjectId arc = Add(std::make_unique<AcDbArc>(AcGePoint3d(), 100, 0, kPi));

    const std::tuple<AcDbObjectId, const wchar_t*, AcGePoint3d, std::optional<Box>> cases[] = {
        {line, L"30", {900, 1, 0}, Box{0, 30, 100, 30}},     {line, L"30", {50, -99, 0}, Box{0, -30, 100, -30}},
        {arc, L"30", {0, 50, 0}, Box{-70, 0, 70, 70}},       {panel, L"30", {5, 5, 0}, Box{30, 30, 170, 70}},
        {panel, L"30", {-9, 0, 0}, Box{-30, -30, 230, 130}}, {panel, L"60", {5, 5, 0}, std::nullopt},
    };
    for (const auto& [curve, distance, side, expected] : cases) {
        const std::size_t before = Entities().size();
        Run([&] { EXPECT_EQ(acedCommandS({L"OFFSET", distance, curve, side}), RTNORM); });
        // A present value adds 1 and an absent one 0. Results of earlier cases stay in the
        // drawing, so only the difference counts.
        ASSERT_EQ(Entities().size(), before + expected.has_value());
        if (expected) {
            EXPECT_EQ(BoxOf(Entities().back()->objectId()), expected);
        }
    }
}

TEST_F(BuiltInCommandsTest, ImageClipAsksTheUserForWhatTheTokensLeaveOpen)
{
    auto picture = std::make_unique<AcDbRasterImage>();
    picture->transformBy(AcGeMatrix3d::scaling(1000));
    const AcDbObjectId image = Add(std::move(picture));
    EXPECT_EQ(acedSSGetAt({500, 500, 0}).length(), 1);

    const std::pair<Lines, Box> cases[] = {
        {{"100,200", "300,400"}, {100, 200, 300, 400}},
        {{"R", "500,500", "100,100"}, {100, 100, 500, 500}},
        {{"p", "0,0", "900,0", "0,800", ""}, {0, 0, 900, 800}},
        {{"P", "1,1", "9,1", "1,9", "@esc"}, {0, 0, 900, 800}},
    };
    for (const auto& [answers, expected] : cases) {
        Run([&] { acedCommandS({L"IMAGECLIP", image, L"N"}); }, answers);
        EXPECT_EQ(BoxOf(image), expected) << answers[0];
    }
    // The point is inside the box of the clip but beyond the slanted side of the triangle, since
    // 800/900 + 700/800 is more than 1.
    EXPECT_FALSE(acedSSGetAt({800, 700, 0}));
}

TEST_F(BuiltInCommandsTest, ZoomSetsTheView)
{
    AddLine({0, 0}, {400, 200});
    const std::pair<Lines, Box> cases[] = {
        {{"ZOOM W 0,0 80,40"}, {0, 0, 80, 40}},
        {{"ZOOM 2x"}, {20, 10, 60, 30}},
        {{"ZOOM", "2"}, {100, 50, 300, 150}},
        {{"ZOOM", "W 9,9 1,1"}, {1, 1, 9, 9}},
    };
    for (const auto& [lines, expected] : cases) {
        RunScript(lines);
        EXPECT_EQ(BoxOf(CurrentDocument().view), expected) << lines.back();
    }
    RunScript({"ZOOM", "ALL"});
    // Showing everything is stored as an empty view, not as the extents of the drawing.
    EXPECT_TRUE(CurrentDocument().view.isEmpty());
}

TEST_F(BuiltInCommandsTest, ZigzagIsDefinedOnce)
{
    const AcDbObjectId zigzag = LoadZigzagLinetype();
    EXPECT_EQ(LoadZigzagLinetype(), zigzag);
    EXPECT_EQ(OpenForWrite<AcDbEntity>(AddLine({}, {1, 1}))->setLinetype(L"ZIGZAG"), Acad::eOk);
}
