/*
 * Runs the ProductBoxLabel command through scripts and checks which labels get which box number.
 * Pack wraps the picks of a test into a complete command, and BoxesOf then shows the boxes of the
 * four labels in a row, with a dash for none. Cases that end early write their scripts out
 * themselves, since Pack would finish the command.
 */
#include "platform/editor/SystemVariables.h"
#include "tests/support/DrawingState.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Labels.h"

using testing::HasSubstr;

namespace {

// Four panels of one square metre and 70 kg in a row, with labels 50 high at 500,500 and so on.
class Boxes : public HostFixture {
protected:
    Boxes()
    {
        for (int i = 0; i < 4; ++i) {
            m_labels.append(AddPanel(Format(L"A%d", i + 1), {i * 1000.0, 0}, 1000, 1000));
            EditLabel(m_labels.back())->Thickness = 25;
        }
    }

    // The empty line ends the picking, and 0,-500 answers the prompt for the place of the box
    // text.
    void Pack(Lines picks)
    {
        picks.insert(picks.begin(), "ProductBoxLabel");
        picks.insert(picks.end(), {"", "0,-500"});
        RunScript(picks);
    }

    AcDbObjectIdArray m_labels;
};

} // namespace

TEST_F(Boxes, ArePickedByClickRectangleAndShift)
{
    // Clicking a picked label again keeps it, and only shift takes one out. Escape drops just the
    // open rectangle, not the earlier pick. In the last case the labels reach from 475 to 525: the
    // rectangle up to 480 works to the right but not to the left, where 520 to 1000 does.
    const struct {
        Lines picks;
        const char* boxes;
    } cases[] = {
        {{"500,500", "2500,500", "500,500"}, "1 - 1 -"},
        {{"W 0,0 2000,1000", "@shift 500,500", "@shift 3500,500"}, "- 1 - -"},
        {{"ALL", "@shift 1000,0", "3000,1000", "2500,500"}, "1 - 1 1"},
        {{"500,500", "1000,0", "@esc"}, "1 - - -"},
        // A written window may begin on a label, and a crossing takes whatever it touches.
        {{"W 505,480 2000,400"}, "- 1 - -"},
        {{"C 0,495 1490,505"}, "1 1 - -"},
        // To the right a rectangle must cover a label's lower edge, and to the left its upper edge.
        {{"0,0", "1000,480", "2000,0", "1000,480", "3000,1000", "2000,520"}, "1 - 1 -"},
    };
    for (const auto& [picks, boxes] : cases) {
        RestartHost();
        Pack(picks);
        EXPECT_EQ(BoxesOf(m_labels), boxes);
        // One undo must take back the whole command.
        RunScript({"U"});
        EXPECT_EQ(BoxesOf(m_labels), "- - - -");
    }
}

TEST_F(Boxes, CountOnAlsoAfterTheirNumbersAreDeleted)
{
    Pack({"500,500"});
    Pack({"1500,500", "2500,500"});
    EXPECT_EQ(std::tuple(BoxesOf(m_labels), LabelAt(m_labels[1]).PickBoxNumber), std::tuple("1 2 2 -", 2));
    const AcDbText& text = *Entities<AcDbText>().back();
    EXPECT_EQ(std::tuple(text.textString(), text.layer(), text.colorIndex(), text.position()),
              std::tuple(L"箱号:2", kBoxLayer, 3, AcGePoint3d(0, -500, 0)));

    RunScript({"DelProductBoxLabel", "W -100,-1000 2000,1000", ""});
    Pack({"3500,500"});
    // The third label keeps box 2, so the next box is 3 and freed numbers are not reused.
    EXPECT_EQ(std::tuple(BoxesOf(m_labels), LabelAt(m_labels[1]).PickBoxNumber), std::tuple("- - 2 3", 0));
    // Four labels and the text of box 3; the window took the other two box texts.
    EXPECT_EQ(Entities<AcDbText>().size(), 5U);
}

TEST_F(Boxes, AnEarlyEndLeavesNothing)
{
    // The order matters, as the host is not restarted: USERI5 is still 0 in the last case, where
    // with USERI4 at 0 the limit is 1000. The dialog raises the thickness from 25 to 400, and so
    // the weight from 70 to 1120.
    const struct {
        Lines script;
        const char* message;
    } cases[] = {
        {{"ProductBoxLabel", ""}, "没有选中产品来分箱"},
        {{"ProductBoxLabel", "ALL", "", "@esc"}, "请点击箱号显示位置"},
        {{"SETVAR USERI5 279", "ProductBoxLabel", "ALL", ""}, "4.000平方米,总重为:280.0Kg,超过279Kg,超重了"},
        {{"SETVAR USERI4 5", "SETVAR USERI5 0", "ProductBoxLabel", "500,500", ""}, "超过0Kg"},
        {{"SETVAR USERI4 0", "@dblclick 500,500", "@dialog 114=400 OK", "ProductBoxLabel", "500,500", ""},
         "总重为:1120.0Kg,超过1000Kg"},
    };
    acedSetVar(L"SHORTCUTMENU", 2);
    const CString before = DescribeDrawing();
    for (const auto& [script, message] : cases) {
        SCOPED_TRACE(message);
        RunScript(script);
        EXPECT_THAT(Output(), HasSubstr(message));
        EXPECT_EQ(std::tuple(DescribeDrawing(), BoxesOf(m_labels)), std::tuple(before, "- - - -"));
        EXPECT_FALSE(LabelAt(m_labels[0]).isHighlighted() || Database().textStyleTable().has(L"产品箱号"));
        EXPECT_EQ(std::tuple(acedGetVar(L"OSMODE"), acedGetVar(L"SHORTCUTMENU")),
                  std::tuple(SysVarValue(33), SysVarValue(2)));
    }
    // One for each overweight case; the first two end with a prompt alone.
    EXPECT_EQ(MessageBoxes().size(), 3U);
    Pack({"1500,500"});
    EXPECT_EQ(BoxesOf(m_labels), "- 1 - -");
}
