/*
 * Runs drafting commands from the menu as a user would, on a small drawing of one outline and two
 * lines. The fixture's helpers turn a menu choice, a button, a typed line or a click into a step.
 * ExpectOneStep plays the steps, looks for a fragment of the result in the description of the
 * drawing, and then undoes. The last test reads the command line's output instead of the drawing.
 */
#include "tests/host/window/WindowFixture.h"

#include "tests/support/DrawingState.h"

using testing::HasSubstr;

namespace {

class DraftingMenuTest : public WindowFixture {
protected:
    DraftingMenuTest()
    {
        AddRectangle({0, 0}, {800, 600});
        // Lies on the left half of the bottom edge, so it is the duplicate that CurveRemoveDup has
        // to find.
        AddLine({0, 0}, {400, 0});
        // The upper end at 400,300 meets nothing, which gives DwgCheck its one open end. Clicks at
        // 400,200 land on this line.
        AddLine({400, 0}, {400, 300}, L"缝");
    }

    auto Menu(const QString& command)
    {
        // The command is captured by value because the step runs after the argument is gone.
        return [=, this] { ChooseFromMenu(command); };
    }
    static auto Button(const QString& text)
    {
        return [=] { ClickButton(text); };
    }
    static auto Line(const QString& text)
    {
        return [=] { TypeLine(text); };
    }
    auto ClickAt(double x, double y)
    {
        return [=, this] { Click({x, y}); };
    }

    // The steps leave their trace in the drawing, and one undo takes it all back.
    void ExpectOneStep(Steps steps, const std::string& trace)
    {
        const CString before = DescribeDrawing();
        // The check has to come before the undo, while the result is still in the drawing.
        steps.push_back([&] { EXPECT_THAT(DescribeDrawing().Utf8(), HasSubstr(trace)); });
        steps.push_back(Menu("U"));
        EXPECT_TRUE(User(steps));
        EXPECT_EQ(DescribeDrawing(), before);
    }
};

} // namespace

TEST_F(DraftingMenuTest, DwgCheck)
{
    const auto readVerdict = [] {
        EXPECT_EQ(MessageText(), "检测到1处未闭合，已用红圈标出");
        Press(Qt::Key_Return);
    };
    // The circle's box runs from 320,220 to 480,380, so its centre is the loose end at 400,300.
    ExpectOneStep({Menu("DwgCheck"), Button("检查未闭合"), Line("ALL"), Line(""), readVerdict},
                  "CIRCLE 产品标记 ZIGZAG 1: 320,220,0 480,380,0");
}

TEST_F(DraftingMenuTest, CurveRemoveDup)
{
    // An outline counts as four edges, so there are six entities at first. The full edge from 0 to
    // 800 stays and the half-length line goes.
    const auto count = [] { EXPECT_EQ(Entities().size(), 5u); };
    ExpectOneStep({Menu("CurveRemoveDup"), Button("确定"), Line("ALL"), Line(""), count}, "0,0,0 800,0,0");
}

TEST_F(DraftingMenuTest, QuickFilterFeedsChang2WorkProcLayer)
{
    ExpectOneStep(
        {Menu("QuickFilter"), Button("直线"), ClickAt(400, 200), Line(""), Menu("Chang2WorkProcLayer"), Line("")},
        "LINE 产品工艺 ByLayer 256: 400,0,0 400,300,0");
}

TEST_F(DraftingMenuTest, LayerControl)
{
    ExpectOneStep({Menu("LayerControl"), Line(""), ClickAt(400, 200)}, "0(off) 缝");
}

TEST_F(DraftingMenuTest, CreateWkProcCurveWhoseDialogStepsAsideForThePick)
{
    const auto fillIn = [this] {
        EXPECT_EQ(Widget<QLabel>("599").text(), "Continuous");
        Widget<QLineEdit>("735").setText("25");
        ClickButton("单侧");
    };
    // The edge at x = 800 is clicked, then a point to its left, so the offset of 25 puts the new
    // line at x = 775.
    ExpectOneStep({Menu("CreateWkProcCurve"), Button(">>"), ClickAt(400, 200), fillIn, Button("确定"),
                   ClickAt(800, 300), Line(""), ClickAt(600, 300), Line("")},
                  "LINE 产品工艺 Continuous 7: 775,0,0 775,600,0");
}

TEST_F(DraftingMenuTest, AutoDim)
{
    // Off screen, a window that opens gets the keyboard even when it asks not to.
    const auto backToDrawing = [this] { m_window->activateWindow(); };
    ExpectOneStep({Menu("AutoDim"), backToDrawing, Line("ALL"), Line(""), Line("")}, "DIMENSION");
}

TEST_F(DraftingMenuTest, QuickDim)
{
    ExpectOneStep({Menu("QuickDim"), Line("ALL"), Line(""), ClickAt(400, 560)}, "DIMENSION");
}

TEST_F(DraftingMenuTest, InsertFrame)
{
    ExpectOneStep({Menu("InsertFrame"), Button("确定"), ClickAt(50, 50), ClickAt(700, 500)}, "INSERT 产品图框");
}

TEST_F(DraftingMenuTest, AMenuEchoesWhatAUserWouldType)
{
    const auto echoed = [&] {
        // Joining the lines that name the command lets one comparison check both how many there
        // are and what they say.
        const QString output = m_window->commandLine().findChild<QPlainTextEdit*>()->toPlainText();
        return output.split('\n').filter("InsertFrame").join('|').toStdString();
    };
    User({Menu("InsertFrame"), Button("确定"), [&] { EXPECT_EQ(echoed(), "命令: InsertFrame"); }, Line("@esc"),
          Menu("InsertFrame"),
          [&] {
              Widget<QComboBox>("nFrameStyle").setCurrentIndex(1);
              ClickButton("确定");
          },
          [&] { EXPECT_EQ(echoed(), "命令: InsertFrame|命令: InsertFrame nFrameStyle=1"); }, Line("@esc")});
}
