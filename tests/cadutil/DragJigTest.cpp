/*
 * Runs the drag jigs against scripted input and checks the returned status, the base point held
 * and where the dragged entity ends up. A test builds an entity in memory, gives its address to a
 * jig, and sets keywords, base points, mode or prompt before it calls StartDrag. Typed answers go
 * in through Run, pointer events through an installed User. The jig changes the entity in place,
 * so the assertions read the entity itself after the drag.
 */
#include "cadutil/DragBlockJig.h"
#include "cadutil/DragEntJig.h"
#include "platform/database/Line.h"
#include "platform/editor/Prompts.h"
#include "tests/platform/editor/User.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Shapes.h"

using DragJigTest = EditorFixture;

TEST_F(DragJigTest, KeywordsChooseTheBasePointThatTheCursorHolds)
{
    const struct {
        Lines answers;
        int status, held;
        double x, y;
    } cases[] = {
        {{"0,0"}, RTNORM, 1, 0, 0},           {{"2", "0,0"}, RTNORM, 2, -100, -50}, {{"3", "7,7"}, RTNORM, 1, 7, 7},
        {{"2", "@enter"}, RTNORM, 2, 10, 10}, {{"@esc"}, RTCAN, 1, 10, 10},
    };
    // Answering 2 and then 0,0 puts the end point, not the start point, on the origin, so the
    // start lands at 10-110, 10-60 = -100,-50.
    for (const auto& each : cases) {
        AcDbLine line({10, 10, 0}, {110, 60, 0});
        const AcGePoint3dArray bases{line.startPoint(), line.endPoint()};
        CDragEntJig jig(&line);
        jig.setKeywordList(L"1 2 3");
        jig.SetBasePoints(bases);
        jig.m_DragPt = bases[0];
        int held = 1;
        Run([&] { EXPECT_EQ(jig.StartDrag(held), each.status); }, each.answers);

        EXPECT_EQ(held, each.held);
        EXPECT_THAT(line.startPoint(), IsAt(each.x, each.y));
        // The drag point belongs to the base that is held, so its offset from that base must equal
        // the shift of the whole line.
        EXPECT_THAT(bases[0] + (jig.m_DragPt - bases[held - 1]), IsAt(each.x, each.y));
    }
}

TEST_F(DragJigTest, AKeywordBringsItsCornerToAPointerThatRests)
{
    AcDbLine line({10, 10, 0}, {110, 60, 0});
    CDragEntJig jig(&line);
    jig.setKeywordList(L"1 2");
    jig.SetBasePoints({line.startPoint(), line.endPoint()});
    jig.m_DragPt = line.startPoint();
    // The click repeats the position of the move, so the pointer itself gives no reason for the
    // end point to arrive there.
    User user{User::MovesTo(0, 0), User::Types(L"2"), User::Clicks(0, 0)};
    InputSource* const before = SetInputSource(&user);
    int held = 1;
    EXPECT_EQ(jig.StartDrag(held), RTNORM);
    SetInputSource(before);
    EXPECT_EQ(held, 2);
    EXPECT_THAT(line.endPoint(), IsAt(0, 0));
}

TEST_F(DragJigTest, TurnsAboutTheCentre)
{
    AcDbLine line({10, 10, 0}, {110, 10, 0});
    CDragEntJig jig(&line);
    jig.m_Mode = CDragEntJig::kRotate;
    jig.m_DragPt = jig.m_CenterPt = line.startPoint();
    Run([&] { jig.StartDrag(); }, {"0,10"});
    // The first drag left the line pointing at 180 degrees, so this one must turn it back by 90.
    // Adding 90 instead would put the end at 10,-90.
    Run([&] { jig.StartDrag(); }, {"10,500"});
    EXPECT_THAT(line.endPoint(), IsAt(10, 110));
}

TEST_F(DragJigTest, ABlockOfNewEntitiesFollowsTheCursor)
{
    EXPECT_TRUE(CreateBlockDefinition({}).isNull());
    EntityList contents;
    contents.push_back(AcDbLine({0, 0, 0}, {100, 50, 0}).clone());
    AcDbBlockReference reference({5, 5, 0}, CreateBlockDefinition(std::move(contents)));
    CDragBlockJig jig(&reference);
    jig.m_Prompt = L"\n第%d块:";

    Run([&] { EXPECT_EQ(jig.StartDrag(3), RTNORM); }, {"0,0"});
    EXPECT_THAT(Output(), testing::HasSubstr("第3块"));
    EXPECT_THAT(reference.getGeomExtents(), IsBox(0, 0, 100, 50));
}
