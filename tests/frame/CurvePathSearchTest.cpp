/*
 * Checks the search for a chain of touching curves from the origin to a target point, by its path
 * and by the curves it visited.
 */
#include "frame/CurvePathSearch.h"

#include "platform/database/Circle.h"
#include "tests/support/EditorFixture.h"

namespace {

using CurvePathSearchTest = EditorFixture;

TEST_F(CurvePathSearchTest, BacksOutOfDeadEndsAndListsTheWayFromTheTarget)
{
    const AcDbObjectId deadEnd = AddLine({0, 0}, {0, 50}), beyond = AddLine({0, 50}, {-40, 50});
    const AcDbObjectId first = AddLine({100, 0}, {0.05, 0}), last = AddLine({100, 0}, {100, 80});
    AddLine({0, 0}, {100, 80}, L"other");
    // Starts farther from the origin than the tolerance of 0.1, while the 0.05 gap of first is
    // bridged. The circle passes through the origin but is not visited.
    AddLine({0.5, 0.5}, {100, 80});
    Add(std::make_unique<AcDbCircle>(AcGePoint3d(-5, 0, 0), AcGeVector3d::kZAxis, 5));

    std::set<AcDbObjectId> visited;
    AcDbObjectIdArray path;
    EXPECT_TRUE(FindCurvePath(nullptr, {100, 80, 0}, {}, visited, path, 0.1, {{8, L"0"}}));
    EXPECT_THAT(path, testing::ElementsAre(last, first));
    EXPECT_THAT(visited, testing::ElementsAre(deadEnd, beyond, first, last));
}

TEST_F(CurvePathSearchTest, EndsOnARingAndSurvivesAVeryLongWay)
{
    // A search that called itself for each link could exhaust the stack here. The visited set
    // keeps the ring's four sides from being walked forever.
    constexpr int kLinks = 50000;
    AddRectangle({0, 0}, {-10, -10});
    for (int i = 0; i < kLinks; ++i)
        AddLine({10.0 * i, 0}, {10.0 * (i + 1), 0});

    std::set<AcDbObjectId> visited;
    AcDbObjectIdArray path;
    EXPECT_FALSE(FindCurvePath(nullptr, {5, 5, 0}, {}, visited, path, 0.1, {}));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(visited.size(), kLinks + 4u);
}

} // namespace
