/*
 * Drives the prompts for points, angles, keywords, raw reads and jig drags with scripted input,
 * and checks what they return. Answers are consumed in order, so a test's prompts must line up
 * with its script. Plain lines go through Run, while tests that need pointer moves or a pick box
 * install a User as the input source.
 */
#include "platform/editor/Prompts.h"

#include "platform/editor/Jig.h"
#include "platform/editor/SystemVariables.h"
#include "tests/platform/editor/User.h"
#include "tests/support/EditorFixture.h"

#include <tuple>

using namespace testing;
using PromptsTest = EditorFixture;

namespace {

struct TrackingJig : AcEdJig {
    DragStatus sampler() override
    {
        // Comparing with the earlier position makes a pointer at rest report kNoChange, and the
        // drag then skips update. Otherwise the repeated move to 1 would appear twice in track.
        const AcGePoint3d earlier = cursor;
        acquirePoint(cursor);
        return cursor == earlier ? kNoChange : kNormal;
    }
    bool update() override
    {
        track.push_back(cursor.x);
        return true;
    }
    AcDbEntity* entity() const override { return nullptr; }

    AcGePoint3d cursor;
    std::vector<double> track;
};

} // namespace

TEST_F(PromptsTest, ClicksAreInTheWorldAndAnswersInTheUcs)
{
    // The UCS has its origin at world (100, 0) and its X axis along world Y, so the click at world
    // (100, 20) comes back as (20, 0). The direction from 0,0 to -5,5 is 135 degrees in the world
    // and 45 in the UCS. The typed 30 is read as degrees.
    acedSetCurrentUCS(AcGeMatrix3d::translation({100, 0, 0}) * AcGeMatrix3d::rotation(kHalfPi));
    Run(
        [] {
            EXPECT_TRUE(acedGetPoint(L"")->isEqualTo({20, 0, 0}));
            EXPECT_NEAR(*acedGetAngle(L""), kPi / 4, 1e-12);
            EXPECT_NEAR(*acedGetAngle(L""), kPi / 6, 1e-12);
        },
        {"100,20", "0,0", "-5,5", "30"});
}

TEST_F(PromptsTest, KeywordsTakeTheirCapitalsOrMore)
{
    Run(
        [] {
            for (const wchar_t* expected : {L"eXit", L"eXit", L"LOck", L"ALL", L""})
                EXPECT_EQ(acedGetKword(L"", L"eXit LOck ALL"), expected);
            // The answers have run out here, which gives no value, unlike the Enter before it,
            // which gives an empty keyword.
            EXPECT_FALSE(acedGetKword(L"", L"eXit"));
        },
        {"x", "EXIT", "loc", "all", "@enter"});
}

TEST_F(PromptsTest, OnlyTheMouseSnapsAndOnlyAsOsmodeSays)
{
    AddLine({0, 0}, {100, 0});
    AddLine({50, -50}, {50, 50});
    // Mode 33 is endpoint (1) plus intersection (32). The click at 53,3 lies within 10 units of
    // the crossing at 50,0 but far from any line end, so mode 1 alone leaves it where it is. The
    // typed 99,1 stays unsnapped although an end is close by.
    const std::tuple<int, InputEvent, AcGePoint3d> cases[] = {
        {33, User::Clicks(97, 3), {100, 0, 0}}, {33, User::Clicks(53, 3), {50, 0, 0}},
        {1, User::Clicks(53, 3), {53, 3, 0}},   {0, User::Clicks(97, 3), {97, 3, 0}},
        {33, User::Clicks(80, 3), {80, 3, 0}},  {33, User::Types(L"99,1"), {99, 1, 0}},
    };
    for (const auto& [modes, event, expected] : cases) {
        acedSetVar(L"OSMODE", modes);
        User user{event};
        SetInputSource(&user);
        EXPECT_EQ(acedGetPoint(L""), expected) << modes << " at " << event.point.x;
    }
}

TEST_F(PromptsTest, ADragFollowsThePointerUntilSomethingEndsIt)
{
    User user{User::MovesTo(1, 0), User::MovesTo(1, 0), User::Types(L"7"),   User::Types(L"3"),
              User::MovesTo(2, 0), User::Clicks(2, 0),  User::Types(L"4,0"), User::Types(L"")};
    SetInputSource(&user);
    TrackingJig jig;
    jig.setKeywordList(L"1 2 3 4 5");
    // The typed 7 is no keyword and the drag goes on; 3 is the third keyword, hence kKW1 + 2. The
    // click and the typed point end a drag normally, the empty line gives kNull, and the exhausted
    // script gives kCancel.
    for (const int status :
         {AcEdJig::kKW1 + 2, +AcEdJig::kNormal, +AcEdJig::kNormal, +AcEdJig::kNull, +AcEdJig::kCancel})
        EXPECT_EQ(jig.drag(), status);
    EXPECT_THAT(jig.track, ElementsAre(1, 2, 4));
}

TEST_F(PromptsTest, RawReadsPassTheMessageFilter)
{
    // Static storage lets the filter reach the list without a capture.
    static std::vector<unsigned> seen;
    acedRegisterFilterWinMsg([](const WindowMessage& message) {
        seen.push_back(message.wParam);
        return message.message == WindowMessage::kLeftButtonDoubleClick;
    });
    Run(
        [] {
            for (const double x : {1, 2, 3})
                EXPECT_EQ(acedGrRead().point.x, x);
            EXPECT_EQ(acedGrRead().kind, RawInput::Kind::Key);
            EXPECT_EQ(acedGrRead().kind, RawInput::Kind::Cancel);
        },
        {"@dblclick 9,9", "@shift 1,0", "W 2,0 3,3", "", "@esc"});
    // The double click is recorded but swallowed, so the first read already gets x = 1. The window
    // line serves two reads, 2 and 3, yet adds a single entry.
    EXPECT_THAT(seen, ElementsAre(0, WindowMessage::kShift, 0));
}
