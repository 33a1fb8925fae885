// What holds for all commands alike, the editor's own too: a cancel leaves nothing behind, and one undo gives the
// drawing back. A new command needs a row in Uses().
#include "platform/database/AngularDimension.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/Polyline.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Arguments.h"
#include "platform/editor/CommandStack.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "tests/support/DrawingState.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Panels.h"
#include "tests/support/Photographs.h"

#include <QApplication>
#include <QWidget>

#include <set>

namespace {

// No prompt takes this, and no dialog has the button.
constexpr const char* kFaultyLine = "@dialog 9999";

// Says which checks apply to a finished use. The saved bytes must differ for kEntities and for
// kSettings, and must be the same for kNothing. The settings must be kept except for kSettings.
enum Changes { kNothing, kEntities, kSettings };

// The first line holds the command, and the others answer its prompts one by one. The cancel test
// cuts the list before each answer, so an answer that finished the work too early would leave a
// change behind there and fail.
struct Use {
    // The command and its answers. Only the last of these completes its work.
    std::vector<std::string> lines;
    // Settings are the layers' states and the system variables.
    Changes changes = kNothing;
    // To model space, less those that go.
    int added = 0;
};

// The ids are those of the label A1 and of the slab.
std::vector<Use> Uses(const std::string& label, const std::string& slab)
{
    // A window from (-10, 990) to (610, 1410). It takes in the outline of 600 by 400 at (0, 1000)
    // with 10 to spare on every side, and stops short of the one at (1000, 1000).
    const std::string unnumbered = "W -10,990 610,1410";
    return {
        {{"OPEN", "@files drawing.dxf"}},
        {{"SAVE"}},
        {{"SAVEAS drawing.dxf"}},
        {{"U"}},
        {{"UNDO", "Back"}},
        {{"REGEN"}},
        {{"CANCELCMD"}},
        {{"ZOOM", "0,0", "900,900"}},
        {{"PROPERTIES", "300,0"}},
        {{"-LAYER", "OFF", "石"}, kSettings},
        {{"SETVAR", "USERI5", "800"}, kSettings},
        {{"MOVE", "ALL", "", "0,0", "10,10"}, kEntities},
        {{"OFFSET", "20", "300,1000", "300,1100"}, kEntities, 1},
        {{"IMAGECLIP", "12500,1200", "N", "P", "10100,100", "12000,100", "12000,900", ""}, kEntities},
        {{"-BOUNDARY", "A", "O", "R", "", "300,1200", ""}, kEntities, 1},

        {{"SendCMD cmd=REGEN"}},
        {{"ModifyCADFrame frameName=东"}},
        {{"PickTextStr", "1320,1220"}},
        {{"PickLineStyleStr", "300,1000", ""}},
        {{"GetAllTextStyleName"}},
        {{"GetTextByTK"}},
        {{"OpenPrdDwg path=drawing.dxf"}},
        {{"OpenOrActiveDocment fielName=drawing.dxf"}},

        {{"LabelSet CodePrefix=B"}},
        {{"SetLabelSet CodeIndex=5"}},
        {{"SetProductDefine Thickness=30"}},
        {{"GetCodeIndex"}},
        {{"SingleLabel", "300,1200"}, kEntities, 2},
        {{"AILabel", unnumbered, ""}, kEntities, 2},
        {{"LabelSet ItemNM=弧板", "AILabel", "@dialog 774=1 314", "300,900", "@dialog OK", unnumbered, ""},
         kEntities,
         2},
        {{"LabelSet ItemNM=弧板", "AILabel", "@dialog 774=1 201=600 889", "5000,1200"}, kEntities, 1},
        {{"TransLable", "1320,1220", ""}, kEntities, 1},

        {{"GetLabelInfo id=" + label}},
        {{"GetLabelSet id=" + label}},
        {{"GetModifylLabelInfo", "ALL", ""}},
        {{"GetModifylLabelSet", "ALL", ""}},
        {{"ModifylLabel Thickness=40 Rotation=30", "ALL", ""}, kEntities},
        {{"MODIFYLABEL", "ALL", "", "@dialog 114=40 OK"}, kEntities},
        {{"MODIFYPY " + label, "@dialog 114=40 OK"}, kEntities},
        {{"@dblclick 300,200", "@dialog 114=40 OK"}, kEntities},
        {{"@dblclick 12500,1200", "@dialog 223=9 OK"}, kEntities},
        {{"DelLabel", "ALL", ""}, kEntities, -2},
        {{"ProductBindLabel", "300,200", "900,200", "", "600,600"}, kEntities, 2},
        {{"ProductBoxLabel", "300,200", "650,10", "1150,390", "@shift 300,200", "", "0,-500"}, kEntities, 1},
        {{"DelProductBoxLabel", "ALL", ""}, kEntities, -1},
        {{"AutoProductBoxLabel"}},
        {{"InsertProductBoxLabel"}},

        {{"DwgCheck", "@dialog 106"}, kEntities, 2},
        {{"DwgCheck", "@dialog 107", "ALL", ""}, kEntities, 2},
        {{"DwgCheck", "@dialog 108", "ALL", ""}, kEntities},
        {{"DwgCheck", "@dialog 109", "ALL", ""}},
        {{"DwgCheck", "@dialog 110", "ALL", ""}, kEntities, 4},
        {{"AutoDim", "@dialog 355=Standard", unnumbered, ""}, kEntities, 2},
        {{"QuickDim", unnumbered, "", "300,800"}, kEntities, 1},
        {{"InsertFrame nInsertMode=0", "-500,-500", "5000,3000"}, kEntities, 1},
        {{"InsertFrame nInsertMode=1", "-500,-500"}, kEntities, 1},
        {{"InsertFrame nInsertMode=2 nFrameStyle=1", "20000,-3000"}, kEntities},
        {{"InsertFrame nInsertMode=3", "-500,-500", "5000,3000"}, kEntities, 1},
        {{"LayerControl", "1", "300,1000"}, kSettings},
        {{"LayerControl", "2"}, kSettings},
        {{"LayerControl", "3", "300,1000"}, kSettings},
        {{"Chang2WorkProcLayer", "ALL", ""}, kEntities},
        {{"CurveRemoveDup", "@dialog 290=1 OK", "W -10,1990 1610,2410", ""}, kEntities, 2},
        {{"QuickFilter", "@dialog 733", "ALL", ""}},
        {{"CreateWkProcCurve", "@dialog 604", "300,1000", "@dialog 939=1 OK", unnumbered, "", "300,1200"},
         kEntities,
         1},
        {{"CreateWkProcCurve", "@dialog 940=1 OK", "1600,2200"}, kEntities, 2},
        {{"ConfigWorkproc"}},
        {{"DrawByParam"}},

        {{"EXCEL PrdCode=SC001", "ALL", ""}},
        {{"Report"}},

        {{"InsertDaBan", "@files DB_白麻_x_x_7_2_2_1500_3000_25_x.jpg", "10000,3000"}, kEntities, 2},
        {{"XGDB", "ALL", "", "@dialog 117", "0,0", "100,10"}, kEntities},
        {{"XGDB", "ALL", "", "@dialog 118", "10100,100", "12000,900"}, kEntities},
        {{"GDB", "ALL", "", "@dialog 119", "@dialog 201=3400 202=1700 OK"}, kEntities},
        {{"TrimCADImg", "900,200", "", "5", "12000,700"}, kEntities, 3},
        {{"TrimProductImg pts=0,0;600,0;600,400;0,400 basePt=2000,100 rotation=90 textOldId=" + label +
          " imgOldId=" + slab},
         kEntities,
         3},
        {{"ModifyCutCmd", "@dialog 111", "10800,700", "", "11000,500"}, kEntities},
        {{"ModifyCutCmd", "@dialog 114", "10800,700", ""}, kEntities},
        {{"ModifyCutCmd", "@dialog 117", "10800,700", "", "10800,700", "10900,800"}, kEntities},
        {{"DelCut", "ALL", ""}, kEntities, -3},
        {{"RenderProduct", "900,200", ""}, kEntities, 1},
        {{"GetProductGeomInfo", "ALL", ""}},
        {{"GetDabanGeomInfo", "ALL", ""}},
        {{"DaBanOutturnPercentage"}},
        {{"ScreenToBitmap"}},
        {{"TrimDaBanImg"}},
        {{"TPHZ"}},
    };
}

// Builds one drawing that has something for each command and keeps its bytes and settings as the
// start. The tests call KeepAsStart() first; then for each use RunFromStart() opens the saved file
// again, the checks compare with the kept state, and an undo comes last.
class EveryCommand : public HostFixture {
public:
    // The current folder belongs to the whole process. It is put back here, before the destructor
    // of HostFixture runs, so that later tests do not inherit it.
    ~EveryCommand() override { std::filesystem::current_path(m_earlierFolder); }

protected:
    // Something for each command to find: two numbered panels, the first of them boxed and nested; above them an
    // outline without a code and one with a plain one; above those an untidy outline, and its twin on a locked layer.
    EveryCommand()
    {
        std::filesystem::current_path(m_folder / "");
        for (const AcGePoint2d corner : {AcGePoint2d(0, 0), {600, 0}, {0, 1000}, {1000, 1000}})
            AddOutline(corner, L"石");
        Add(AcDbText({1300, 1200, 0}, L"T7", {}, 50).clone());
        Add(AcDbRotatedDimension(0, {0, 1000, 0}, {600, 1000, 0}, {0, 900, 0}).clone());
        Add(AcDbArcDimension({5000, 0, 0}, {5600, 800, 0}, {4400, 800, 0}, {5000, 1200, 0}).clone());
        DrawUntidily(0, L"石");
        DrawUntidily(1000, L"锁");
        Database().layerTable().ensure(L"冻");
        // Slice 1 is inserted below as part of the starting drawing, and slice 2 is left for the
        // InsertDaBan row in Uses().
        for (const char* slice : {"1", "2"})
            WriteFile(std::string("DB_白麻_x_x_7_2_") + slice + "_1500_3000_25_x.jpg", PhotographHeader(300, 150, 1));

        // The layer is locked only now, after its entities have been drawn. SAVEAS gives the
        // drawing the name that RunFromStart() opens, and the variables are set before the start
        // is kept, so a command that changes one and does not put it back is found out.
        RunScript({"SAVEAS drawing.dxf", "-LAYER LOCK 锁 FREEZE 冻", "SETVAR OSMODE 35", "SETVAR SHORTCUTMENU 2"});
        // The window holds the two touching outlines at (0, 0) and (600, 0) and no others, which
        // is why the upper two stay without a label. The scripts after it depend on these labels:
        // the box and the cut both pick the first panel at (300, 200).
        RunScript({"LabelSet CodePrefix=A", "AILabel", "W -10,-10 1210,410", ""});
        RunScript({"ProductBoxLabel", "300,200", "", "0,-300", "InsertFrame nInsertMode=1", "20000,0"});
        RunScript({"InsertDaBan", "@files DB_白麻_x_x_7_2_1_1500_3000_25_x.jpg", "10000,0"});
        RunScript({"TrimCADImg", "300,200", "", "10500,500"});
        // Comes last because the ids are looked up by point: the label in the middle of the first
        // panel, and the slab that was inserted at (10000, 0).
        m_uses = Uses(IdAt(300, 200), IdAt(12500, 1200));
    }

    // The second save is of the drawing as it is read, which is how each use will find it.
    void KeepAsStart()
    {
        SaveAndReopen();
        SaveAndReopen();
        m_bytes = SavedBytes();
        m_settings = Settings();
    }

    // Runs one use on a freshly opened drawing, so uses do not build on each other. The kind is
    // set back by hand because the label settings are not part of the drawing, and some rows set
    // ItemNM=弧板. After the run, whether it ended well or threw, no object may be open and no
    // dialog visible.
    void RunFromStart(const Lines& lines)
    {
        RunScript({"OPEN drawing.dxf", "LabelSet ItemNM=平板"});
        if (lines.back() == kFaultyLine)
            EXPECT_THROW(RunScript(lines), Error);
        else
            RunScript(lines);
        EXPECT_EQ(Database().openObjectCount(), 0);
        EXPECT_FALSE(std::ranges::any_of(QApplication::allWidgets(), &QWidget::isVisible)) << "a dialog is still up";
        // An entity may stay highlighted only while it is in the current selection, and must be
        // highlighted if it is.
        for (const AcDbEntity* entity : Entities())
            EXPECT_EQ(entity->isHighlighted(), acedSSGetFirst().contains(entity->objectId()));
    }

    // Asks for a superset and not for equality, as a new layer is allowed. A changed value still
    // fails: with OSMODE=0 the kept entry OSMODE=35 would be missing.
    void ExpectSettingsKept() const { EXPECT_THAT(Settings(), testing::IsSupersetOf(m_settings)); }

    // A single U must be enough, and here the settings must match exactly, so a layer that the
    // command added has to go as well. It changes the drawing, so other checks must come before
    // it.
    void ExpectUndoGivesAllBack()
    {
        RunScript({"U"});
        EXPECT_EQ(SavedBytes(), m_bytes);
        EXPECT_EQ(Settings(), m_settings);
    }

    // Handles are never used twice, so the next free one is left out.
    static std::string SavedBytes()
    {
        // The variable's name is followed by a line with its group code and then by its value. The
        // two searches step over a line each, and the value is erased up to its line break:
        // "$HANDSEED", "5", "1A3" leaves an empty third line.
        std::string bytes = FormatDxf(Database());
        const std::size_t codeLine = bytes.find('\n', bytes.find("$HANDSEED")) + 1;
        const std::size_t valueLine = bytes.find('\n', codeLine) + 1;
        return bytes.erase(valueLine, bytes.find('\n', valueLine) - valueLine);
    }

    static std::string EntitiesIn(const std::string& bytes)
    {
        // The line break in front makes the match start at the beginning of a line, so a longer
        // name that merely ends in this word is not taken. The text is compared as a whole, so a
        // changed order of the entities counts as a change too.
        const std::size_t start = bytes.find("\nENTITIES");
        return bytes.substr(start, bytes.find("ENDSEC", start) - start);
    }

    // The records of the starting drawing that are no longer there as they were: header variables, table records,
    // block definitions and objects. A command may have loaded a layer, a frame's block or a photograph before it was
    // cancelled, and those may stay; so the heads of tables and dictionaries, which list what they hold, are left out.
    std::string ChangedRecords(const std::string& bytes) const
    {
        // Only records of the start are looked up, so new ones are not reported. The result holds
        // the text of each lost record, which the failed comparison then prints.
        const std::multiset<std::string> now = Records(bytes);
        std::string changed;
        for (const std::string& record : Records(m_bytes))
            if (!now.contains(record))
                changed += record;
        return changed;
    }

    // Cuts a DXF text into records, each of which begins with group code 0. The header's variables
    // begin with code 9 instead, so the whole header section is one record, and one changed
    // variable reports all of it.
    static std::multiset<std::string> Records(const std::string& bytes)
    {
        constexpr std::string_view kNextRecord = "\n  0\n";
        std::multiset<std::string> records;
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t next = bytes.find(kNextRecord, start);
            // The line break stays with the record it ends, so the next one starts with its code.
            // As the search needs a line break first, it cannot find the head of the record it
            // starts in, and each round moves on.
            const std::size_t end = next == std::string::npos ? bytes.size() : next + 1;
            std::string record = bytes.substr(start, end - start);
            // The line break after the word keeps the match exact: DICTIONARYVAR records are still
            // compared.
            if (!record.starts_with("  0\nTABLE\n") && !record.starts_with("  0\nDICTIONARY\n"))
                records.insert(std::move(record));
            start = end;
        }
        return records;
    }

    std::vector<Use> m_uses;
    std::string m_bytes;

private:
    static void AddOutline(const AcGePoint2d& corner, const CString& layer)
    {
        Add(std::make_unique<AcDbPolyline>(RectangleChain(corner, 600, 400), true), layer);
    }

    // Puts an outline at (x, 2000), a line that repeats the left half of its lower edge, a
    // slanting line that ends at height 5, and a dimension that measures 555 but reads 600. The
    // twins differ only in x and layer, so a command that ignores the lock would change the
    // second.
    static void DrawUntidily(double x, const CString& layer)
    {
        AddOutline({x, 2000}, layer);
        AddLine({x, 2000}, {x + 300, 2000}, layer);
        Add(AcDbLine({x + 100, 2000, 0}, {x + 200, 2300, 5}).clone(), layer);
        AcDbRotatedDimension dimension(0, {x, 2000, 0}, {x + 555, 2000, 0}, {x, 1900, 0});
        dimension.setDimensionText(L"600");
        Add(dimension.clone(), layer);
    }

    // Takes the first entity found at the point, so something must be there.
    static std::string IdAt(double x, double y) { return std::to_string(acedSSGetAt({x, y, 0})[0].asOldId()); }

    // Each layer with its state, and each variable with its value. A command may add layers.
    static std::set<CString> Settings()
    {
        const CStringArray layers = SplitWords(DescribeLayers());
        std::set<CString> settings(layers.begin(), layers.end());
        // Only variables held as an int can be listed here, as std::get<int> throws for any other
        // type.
        for (const wchar_t* name : {L"OSMODE", L"CMDECHO", L"SHORTCUTMENU", L"GRIPSIZE", L"GRIPCOLOR", L"USERI5"})
            settings.insert(Format(L"%s=%d", name, std::get<int>(acedGetVar(name).value())));
        return settings;
    }

    // Initialised before the constructor's body runs, and so before that changes the current
    // folder.
    const std::filesystem::path m_earlierFolder = std::filesystem::current_path();
    std::set<CString> m_settings;
};

} // namespace

// Compares the command objects and not their names, so a row counts whichever name or case
// lookup() finds the command by.
TEST_F(EveryCommand, IsInTheTable)
{
    std::set<const AcEdCommand*> used;
    for (const Use& use : m_uses)
        used.insert(acedRegCmds().lookup(SplitFirstWord(CString::FromUtf8(use.lines[0])).first));
    for (const AcEdCommand& command : acedRegCmds().commands())
        EXPECT_TRUE(used.contains(&command)) << command.globalName.Utf8();
}

TEST_F(EveryCommand, LeavesNothingBehindWhenItIsCancelledOrFailsAtAnyPrompt)
{
    KeepAsStart();
    for (const Use& use : m_uses) {
        // Runs the command with no answer, then with one more each time, and never with the last.
        // ZOOM has two answers, which makes two cuts and, with both endings, four runs. A row of
        // one line, such as REGEN, has no prompt to stop at and is not run here.
        for (auto cut = use.lines.begin() + 1; cut != use.lines.end(); ++cut) {
            for (const char* ending : {"@esc", kFaultyLine}) {
                Lines cancelled(use.lines.begin(), cut);
                cancelled.push_back(ending);
                SCOPED_TRACE(testing::PrintToString(cancelled));
                RunFromStart(cancelled);
                EXPECT_EQ(EntitiesIn(SavedBytes()), EntitiesIn(m_bytes));
                EXPECT_EQ(ChangedRecords(SavedBytes()), "");
                ExpectSettingsKept();
                ExpectUndoGivesAllBack();
            }
        }
    }
}

TEST_F(EveryCommand, DoesItsWorkAsOneUndoStepAndLeavesLockedLayersAlone)
{
    // Several commands begin by moving such lines to the process layer.
    for (const wchar_t* layer : {L"石", L"锁"})
        OpenForWrite<AcDbEntity>(AddLine({8000, 0}, {8000, 500}, layer), {.evenIfLocked = true})
            ->setLinetype(Database().linetypeTable().ensure(L"DASHED"));
    // Has to follow the dashed lines above, or they would be missing from the file that each use
    // opens. The description and the count below are taken from the reopened drawing for the same
    // reason.
    KeepAsStart();
    const CString locked = DescribeEntities(L"锁");
    const auto count = std::ssize(Entities());

    for (const Use& use : m_uses) {
        SCOPED_TRACE(testing::PrintToString(use.lines));
        RunFromStart(use.lines);
        // Checks both directions: a row marked kNothing must leave the bytes alone, and any other
        // row must really change them, so a command that silently does nothing fails.
        EXPECT_EQ(SavedBytes() != m_bytes, use.changes != kNothing);
        // Both counts are signed, so a use that removes entities compares properly, such as DelCut
        // with -3.
        EXPECT_EQ(std::ssize(Entities()) - count, use.added);
        EXPECT_EQ(DescribeEntities(L"锁"), locked);
        if (use.changes != kSettings)
            ExpectSettingsKept();
        ExpectUndoGivesAllBack();
    }
}
