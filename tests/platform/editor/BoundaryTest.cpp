/*
 * Checks the -BOUNDARY command by the areas of the regions it creates. Areas feeds tokens to the
 * command, possibly over several calls, then measures and erases the regions. The tests cover
 * islands, blocks, hidden objects and a comparison with FaceAround, which is given all curves at
 * once.
 */
#include "platform/database/Arc.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Line.h"
#include "platform/database/Region.h"
#include "platform/editor/Prompts.h"
#include "platform/geometry/Faces.h"
#include "tests/support/EditorFixture.h"

#include <random>

using namespace testing;

namespace {

class BoundaryTest : public EditorFixture {
protected:
    // Of the regions that the calls make, which are then taken back.
    std::vector<double> Areas(const std::vector<std::vector<CommandToken>>& calls)
    {
        // All calls share one Run, so that a command left waiting by one call can be continued by
        // the next.
        Run([&] {
            for (const auto& tokens : calls)
                EXPECT_EQ(acedCommandS(tokens), RTNORM);
        });
        std::vector<double> areas;
        for (const AcDbRegion* region : Entities<AcDbRegion>()) {
            areas.push_back(region->area());
            // Regions must go before the next search; otherwise they would be counted again there
            // and would add outlines to the drawing.
            OpenForWrite(region->objectId())->erase();
        }
        return areas;
    }

    std::vector<double> AreasAt(double x, double y)
    {
        // Turning island detection off takes one more empty answer than turning it on, as the
        // tokens of the first test show. The last empty token ends the picking of points.
        return Areas({{L"-boundary", L"a", L"o", L"r", L"i", L"n", L"", L"", AcGePoint3d(x, y, 0), L""}});
    }
};

} // namespace

TEST_F(BoundaryTest, TakesPointsOverSeveralCallsAndMakesEachFaceOnce)
{
    AddRectangle({0, 0}, {1000, 500});
    AddLine({600, -10}, {600, 510});
    AddRectangle({100, 100}, {200, 200});

    // The first point lies in the right face, 400 * 500. (5000, 0) lies in none. (50, 50) gives
    // the left face, 600 * 500, and its island of 100 * 100 as a region of its own. (900, 400) is
    // in the right face again and adds nothing.
    EXPECT_THAT(Areas({{L"-BOUNDARY", L"A", L"o", L"R", L"i", L"Y", L""},
                       {L"700.000000,100.000000"},
                       {L"5000,0"},
                       {L"50,50", L"900,400"},
                       {L""}}),
                ElementsAre(200000, 300000, 10000));
    EXPECT_THAT(AreasAt(50, 50), ElementsAre(300000));
    // A point on a line belongs to no face.
    EXPECT_THAT(AreasAt(600, 50), IsEmpty());
    EXPECT_EQ(Output(), "");
}

TEST_F(BoundaryTest, SeesIntoBlocksKeepsArcsAndIgnoresWhatIsHidden)
{
    const auto* const arch = Peek<AcDbBlockTableRecord>(Database().blockTable().ensure(L"arch"));
    arch->appendAcDbEntity(std::make_unique<AcDbArc>(AcGePoint3d(), 50, 0, kPi));
    // The block contains itself, so the search must not follow references without end.
    arch->appendAcDbEntity(std::make_unique<AcDbBlockReference>(AcGePoint3d(), arch->objectId()));
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(4e7, 0, 0), arch->objectId());
    // The scale mirrors the half circle and enlarges its radius to 5000. The line that closes it
    // runs at heights from 7 to 30, so the face exists only in plan view.
    reference->setScaleFactors({-100, 100, 100});
    Add(std::move(reference));
    Add(std::make_unique<AcDbLine>(AcGePoint3d(4e7 - 6000, 0, 7), AcGePoint3d(4e7 + 6000, 0, 30)));
    // This line and the invisible one below would cut the half disc if they were taken into
    // account.
    AddLine({4e7, 0}, {4e7, 6000}, L"off");
    OpenForWrite<AcDbEntity>(AddLine({0, 900}, {5e7, 900}))->setVisibility(AcDb::kInvisible);
    RunScript({"-LAYER OFF off"});

    EXPECT_THAT(AreasAt(4e7 + 100, 100), ElementsAre(DoubleNear(kPi * 5000 * 5000 / 2, 1e-2)));
}

TEST_F(BoundaryTest, SearchingOutwardsFindsWhatTheWholeDrawingGives)
{
    std::mt19937 random(1); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    const auto point = [&] { return AcGePoint2d(random() % 30000 + 0.5, random() % 30000 + 0.25); };
    std::vector<CurvePiece> curves;
    for (int i = 0; i < 90; ++i) {
        const AcGePoint2d from = point(), to = from + (point() - from) * 0.6;
        AddLine(from, to);
        // The list repeats the lines of the drawing exactly, so that FaceAround can serve as the
        // reference.
        curves.push_back(CurvePiece::line(To3d(from), To3d(to)));
    }
    int faces = 0;
    for (int i = 0; i < 150; ++i) {
        const AcGePoint2d at = point();
        if (const auto whole = FaceAround(curves, To3d(at))) {
            EXPECT_THAT(AreasAt(at.x, at.y), ElementsAre(DoubleNear(whole->face.area(), 1e-3)));
            ++faces;
        } else {
            EXPECT_THAT(AreasAt(at.x, at.y), IsEmpty());
        }
    }
    // Guards against a run in which nearly every point falls outside and the areas are hardly
    // compared.
    EXPECT_GT(faces, 30);
}
