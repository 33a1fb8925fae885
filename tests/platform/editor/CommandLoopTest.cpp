/*
 * Checks how commands are started, fed, cancelled, undone and reported, from scripts, from a
 * simulated user and from nested calls. The fixture registers two small commands and is itself a
 * reactor that logs command events and can veto a double click. Tests add it as a reactor only
 * where they need it.
 */
#include "platform/editor/CommandStack.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/SystemVariables.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"
#include "tests/platform/editor/User.h"
#include "tests/support/EditorFixture.h"

using namespace testing;

namespace {

class CommandLoopTest : public EditorFixture, public AcEditorReactor, public AcApDocManagerReactor {
protected:
    CommandLoopTest()
    {
        Define(L"POINTS", [] {
            // The loop ends when no point comes back, on an empty answer as well as on a cancel;
            // the reactors still hear the two as different endings.
            while (const auto point = acedGetPoint(L"\n点："))
                AddLine({}, To2d(*point));
        });
        Define(L"FAIL", [] {
            // The object is still open for writing when the error is thrown, so the failure also
            // has to get past an open object.
            const auto open = OpenForWrite(AddLine({}, {1, 1}));
            throw Error(L"不行");
        });
    }

    static Acad::ErrorStatus Define(const CString& name, const std::function<void()>& action)
    {
        // Each command gets a second name ending in 2. Events report the first name, whichever was
        // typed.
        return acedRegCmds().addCommand(L"TEST", name, name + L"2", ACRX_CMD_MODAL, action);
    }

    void commandWillStart(const CString& name) override { heard += L" +" + name; }
    void commandEnded(const CString& name) override { heard += L" -" + name; }
    void commandCancelled(const CString& name) override { heard += L" ~" + name; }
    void commandFailed(const CString& name) override { heard += L" !" + name; }
    void beginDoubleClick(const AcGePoint3d& point) override { armed = point.x < 50; }
    void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, const CString& name) override
    {
        // The exchange disarms the veto, so one double click blocks at most one PROPERTIES
        // command.
        if (name == L"PROPERTIES" && std::exchange(armed, false))
            veto();
    }

    CString heard;
    bool armed = false;
};

} // namespace

TEST_F(CommandLoopTest, ALineThatMakesNoSenseStopsTheScriptAndIsNamed)
{
    const std::pair<Lines, const char*> cases[] = {
        {{"; first", "", "@esc", "NOPE"}, "script:4: 未知命令“NOPE”"},
        {{"POINTS", "1,1", "SAVE"}, "script:3: “SAVE”"},
        {{"POINTS a=1"}, "script:1: "},
        {{"POINTS", "@dialog OK"}, "script:2: "},
        {{"MOVE", "@files a.jpg"}, "script:2: "},
        {{"1,1"}, "script:1: “1,1”"},
        {{"ALL"}, "script:1: “ALL”"},
        {{"", "FAIL"}, "script:2: 不行"},
        {{"UNDO sideways"}, "script:1: “sideways”"},
        {{"ZOOM E more"}, "script:1: 多余的输入：more"},
        {{"SETVAR USERI5 40000"}, "script:1: "},
        {{"SAVE"}, "SAVEAS"},
        {{"LabelSet Position=\xB6\xAB"}, "script:1: 脚本不是 UTF-8"},
    };
    for (const auto& [lines, message] : cases)
        EXPECT_THAT([&] { RunScript(lines); }, ThrowsMessage<Error>(HasSubstr(message)));
    // The errors must not leave a command running or the document locked.
    EXPECT_FALSE(IsCommandActive());
    EXPECT_EQ(CurrentDocument().lockMode(), AcAp::kNotLocked);
}

TEST_F(CommandLoopTest, AUserIsToldAndCarriesOn)
{
    User user{User::Types(L"FAIL"), User::Types(L"POINTS"), User::Types(L"what"), User::Clicks(500, 0)};
    RunCommandLoop(user);
    EXPECT_THAT(MessageBoxes(), ElementsAre("不行"));
    EXPECT_THAT(Output(), HasSubstr("“what”"));
    // One line was added by FAIL before its error and stays; the other comes from the click.
    // "what" is refused as a point, but the prompt goes on.
    EXPECT_EQ(Entities().size(), 2u);
}

TEST_F(CommandLoopTest, NamesIgnoreCaseAndAreTakenOnce)
{
    // The name is taken already as the second name of POINTS, whatever its case.
    EXPECT_EQ(Define(L"points2", [] {}), Acad::eDuplicateKey);
    // The byte order mark and the carriage returns must not become part of the input.
    RunScript({"\xEF\xBB\xBFpoints2\r", "1,1\r"});
    EXPECT_EQ(Output(), "点：\n点：\n");
    acedRegCmds().removeGroup(L"TEST");
    EXPECT_THROW(RunScript({"POINTS"}), Error);
}

TEST_F(CommandLoopTest, ACommandIsOneUndoStep)
{
    RunScript({"POINTS", "1,1", "", "UNDO MARK", "POINTS", "2,2", "", "POINTS", "3,3", "", "POINTS", "4,4", "5,5", "",
               "ZOOM E", "U"});
    // ZOOM makes no step of its own, so U takes back both lines of the last POINTS: 5 - 2 = 3.
    // "UNDO b" then returns to the mark, where one line existed, and "UNDO 5" may ask for more
    // steps than are left.
    EXPECT_EQ(Entities().size(), 3u);
    RunScript({"UNDO", "b"});
    EXPECT_EQ(Entities().size(), 1u);
    RunScript({"UNDO 5"});
    EXPECT_THAT(Entities(), IsEmpty());
}

TEST_F(CommandLoopTest, ReactorsHearHowEachCommandEnds)
{
    // One token leaves -BOUNDARY waiting for more. It is cancelled when OUTER returns, and this is
    // heard before the end of OUTER.
    Define(L"OUTER", [] { acedCommandS({L"-boundary", L"1,1"}); });
    acedAddReactor(this);
    EXPECT_THROW(RunScript({"points", "", "POINTS2", "@esc", "OUTER", "FAIL"}), Error);
    EXPECT_EQ(heard, L" +POINTS -POINTS +POINTS ~POINTS +OUTER +-BOUNDARY ~-BOUNDARY -OUTER +FAIL !FAIL");
}

TEST_F(CommandLoopTest, TheEditorsOwnDoubleClickCanBeVetoed)
{
    AddLine({0, 0}, {100, 0});
    acedAddReactor(this);
    acDocManagerPtr()->addReactor(this);
    // At x = 10 the fixture arms its veto and the properties are not listed. At x = 90 it stays
    // unarmed, so the listing appears.
    RunScript({"@dblclick 10,0"});
    EXPECT_EQ(Output(), "");
    RunScript({"@dblclick 90,0"});
    EXPECT_THAT(Output(), StartsWith("LINE"));
}

TEST_F(CommandLoopTest, QueuedTextWaitsForTheCommandPromptButEscapeDoesNot)
{
    Define(L"SEND", [] {
        // Queued text must not answer the prompts of this command: the point below is 1,1 from the
        // script, not the queued 7,7. Text from acedPostCommand does answer the current prompt,
        // and a queued escape cancels at once.
        QueueCommandText(L"CANCELCMD");
        QueueCommandText(L"POINTS\n7,7\n\n");
        EXPECT_EQ(acedGetPoint(L""), AcGePoint3d(1, 1, 0));
        acedPostCommand(L"3 ");
        EXPECT_EQ(acedGetKword(L"", L"1 2 3"), L"3");
        QueueCommandText(L"\x1b");
        EXPECT_FALSE(acedGetPoint(L""));
        EXPECT_THAT(Entities(), IsEmpty());
    });
    RunScript({"SEND", "1,1", "SETVAR useri5 800"});
    // The queued POINTS ran after SEND had ended and drew its one line.
    EXPECT_EQ(Entities().size(), 1u);
    EXPECT_EQ(acedGetVar(L"USERI5"), SysVarValue(800));
}

TEST_F(CommandLoopTest, ABadTokenFailsOnlyItsOwnCommand)
{
    Run([] {
        EXPECT_EQ(acedCommandS({L"TPHZ"}), RTERROR);
        EXPECT_EQ(acedCommandS({L"-LAYER", L"sideways"}), RTERROR);
        EXPECT_EQ(acedCommandS({L"regen"}), RTNORM);
    });
}

TEST_F(CommandLoopTest, DrawingsAreSavedAndOpenedByName)
{
    const TempFolder folder;
    const std::string stem = folder / "东 立面";
    // The path contains a blank, so the rest of the line is taken as the name. The third line is
    // drawn after SAVE and is lost on reopening, which leaves two.
    RunScript({"POINTS", "1,1", "", "SAVEAS " + stem + ".dwg", "POINTS", "2,2", "", "SAVE", "POINTS", "3,3", "",
               "OPEN " + stem + ".DWG"});
    // Both spellings of the dwg ending lead to a file with the ending dxf.
    EXPECT_EQ(CurrentDocument().fileName().Utf8(), stem + ".dxf");
    EXPECT_EQ(Entities().size(), 2u);

    EXPECT_THROW(RunScript({"OPEN " + stem + "-missing.dxf"}), Error);
    EXPECT_EQ(acDocManagerPtr()->appContextOpenDocument(L"missing.dxf"), Acad::eFileNotFound);
    // A failed opening keeps the current document and its contents.
    EXPECT_EQ(acDocManagerPtr()->documents().size(), 1u);
    EXPECT_EQ(Entities().size(), 2u);
}

TEST_F(CommandLoopTest, TextsGetWholeLinesAndFileDialogsFullPaths)
{
    Run(
        [] {
            // Without arguments the text is printed as it stands, so "%d" stays. The line breaks
            // around the two texts leave no blank line, and the blank before the break disappears.
            acutPrintf(L"\n100%d");
            acutPrintf(L" \n共%d个\n", 3);
            EXPECT_THAT(acedGetFiles({.multiple = true}), ElementsAre(ToText(std::filesystem::absolute("a b.jpg"))));
            EXPECT_THAT(acedGetFiles({}), IsEmpty());
        },
        {"@files \"a b.jpg\"", "@esc"});
    EXPECT_EQ(Output(), "100%d\n共3个\n");
}
