/*
 * Exercises the main window itself: zoom and selection, snapping and jigs, the option bar, the
 * command line, the settings panel, dialogs and closing. Several tests register a small command
 * whose body blocks in a prompt, a jig or a dialog while the following steps answer it. What such
 * a command stores in local variables is checked inside the steps or once User has returned. The
 * settings and the current document are reached through global functions, so the tests can compare
 * them with what the window shows.
 */
#include "tests/host/window/WindowFixture.h"

#include "frame/CmdButton.h"
#include "frame/ProductCommand.h"
#include "frame/QuillmarkDlg.h"
#include "host/NumberingSettings.h"
#include "host/window/Menus.h"
#include "platform/database/Line.h"
#include "platform/editor/CommandStack.h"
#include "platform/editor/Document.h"
#include "platform/editor/Jig.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/SystemVariables.h"
#include "platform/system/Files.h"
#include "platform/ui/Toolkit.h"

#include <QTest>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WindowTest : public WindowFixture {
protected:
    WindowTest()
    {
        AddRectangle({0, 0}, {800, 600});
        AddRectangle({1000, 0}, {1800, 600});
    }

    // The action runs inside User, when a step types the name, so everything it captures by
    // reference must live until User returns.
    static void AddCommand(const CString& name, const std::function<void()>& action)
    {
        acedRegCmds().addCommand(L"TEST", name, name, ACRX_CMD_MODAL, action);
    }

    // Those that show after the bar's next look at the prompt.
    QList<QPushButton*> OptionButtons()
    {
        // The bar looks at the prompt on a timer of 100 ms, so 150 ms are enough for one look.
        QTest::qWait(150);
        QList<QPushButton*> shown;
        // The bar has sixteen buttons, 308 to 323. Hidden ones are left out.
        for (int id = 308; id <= 323; ++id) {
            if (auto* button = m_window->findChild<QPushButton*>(QString::number(id)); button && button->isVisible())
                shown << button;
        }
        return shown;
    }

    static int Selected() { return CurrentDocument().pickfirst.length(); }
};

// Drags a vertical line of length 400 whose middle follows the pointer, which gives the test
// something to look for in the view.
class PostJig : public AcEdJig {
public:
    DragStatus sampler() override { return acquirePoint(m_point); }
    bool update() override
    {
        m_line.setStartPoint(m_point - AcGeVector3d(0, 200, 0));
        m_line.setEndPoint(m_point + AcGeVector3d(0, 200, 0));
        return true;
    }
    AcDbEntity* entity() const override { return &m_line; }

private:
    AcGePoint3d m_point;
    // Mutable because entity() is const but has to hand out a pointer through which the line can
    // be changed.
    mutable AcDbLine m_line;
};

} // namespace

TEST_F(WindowTest, NoMenuItemIsMissingForWantOfItsCommand)
{
    for (const Menu& menu : Menus()) {
        // Entries without a command, such as those that only divide a menu, have no action to look
        // for.
        for (const MenuItem& item : menu.items)
            EXPECT_TRUE(!item.command || m_window->findChild<QAction*>(item.command)) << item.text;
    }
}

TEST_F(WindowTest, TheWheelZoomsAtThePointerAndTheMiddleButtonPansAndFits)
{
    const AcGePoint2d corner(800, 600);
    // A reference, so later reads see the zoom and the pan as they happen.
    const Viewport& viewport = m_window->view().viewport();
    QPoint fitted;
    double scale = 0;
    User({[&] {
              fitted = PixelOf(corner);
              scale = viewport.scale;
              // An angle of 240 is two notches of an ordinary wheel, turned away from the user.
              QWheelEvent wheel(viewport.toScreen(corner), {}, {}, {0, 240}, {}, {}, Qt::NoScrollPhase, false);
              QApplication::sendEvent(&m_window->view(), &wheel);
              EXPECT_GT(viewport.scale, 1.5 * scale);
              // The drawing point under the pointer must stay on its pixel while the scale grows.
              EXPECT_EQ(PixelOf(corner), fitted);
              // The target is worked out after the zoom, so the drag is exactly 40 by 30 pixels.
              Drag(corner, viewport.toWorld(fitted + QPoint(40, 30)), Qt::MiddleButton);
          },
          [&] {
              EXPECT_EQ(PixelOf(corner), fitted + QPoint(40, 30));
              QTest::mouseDClick(m_window->windowHandle(), Qt::MiddleButton);
              // Fitting brings the corner back to its first pixel, so the window must also have
              // started with the drawing fitted.
              EXPECT_EQ(PixelOf(corner), fitted);
          }});
}

TEST_F(WindowTest, ClicksAndBoxesBuildTheSelectionAndEscClearsIt)
{
    User({[&] {
              Click({400, 0});
          },
          [&] {
              EXPECT_EQ(Selected(), 1);
              // Nothing lies here, so the click sets the first corner of a box and the next click
              // sets the second.
              Click({900, 620});
          },
          [&] {
              Click({1850, -20});
          },
          [&] {
              // The box runs to the right around the whole second outline and adds its four edges
              // to the one already chosen.
              EXPECT_EQ(Selected(), 5);
              // With Shift, a click on a chosen edge takes it out, here the top of the second
              // outline.
              Click({1400, 600}, Qt::ShiftModifier);
          },
          [&] {
              EXPECT_EQ(Selected(), 4);
              Press(Qt::Key_Escape);
          },
          [&] {
              // Crosses only the right edge of the first outline at x = 800. A count of one also
              // shows that Esc had emptied the selection.
              Drag({900, 300}, {700, 200});
          },
          [&] { EXPECT_EQ(Selected(), 1) << "dragged to the left, a box takes what it crosses"; }});
}

TEST_F(WindowTest, AClickSnapsAndADragDoesNotRedrawTheDrawing)
{
    std::optional<AcGePoint3d> picked;
    AddCommand(L"PICK", [&] {
        // The jig starts as soon as the point is given, so a single command serves both halves of
        // the test.
        picked = acedGetPoint(L"\n点:");
        PostJig().drag();
    });
    // Snapping starts switched off, so that F3 switches it on.
    acedSetVar(L"OSMODE", 0);
    int frames = 0;
    const auto isInked = [&](double x) {
        const QImage view = m_window->view().grab().toImage();
        // With the pointer at y = 300 the line reaches from 100 to 500, so y = 420 lies on it and
        // away from the pointer. The neighbouring pixel is checked too, as rounding may shift the
        // line by one.
        const QPoint pixel = PixelOf({x, 420});
        return view.pixel(pixel) != Scene::kBackground || view.pixel(pixel - QPoint(1, 0)) != Scene::kBackground;
    };
    User({[&] { Press(Qt::Key_F3); }, [&] { TypeLine("pick"); },
          [&] {
              // Slightly off the corner at 800,600, which the picked point must nevertheless
              // equal.
              Click({796, 603});
          },
          [&] {
              EXPECT_EQ(picked, AcGePoint3d(800, 600, 0));
              frames = m_window->view().framesDrawn();
              MoveTo({300, 300});
          },
          [&] {
              EXPECT_TRUE(isInked(300));
              MoveTo({500, 300});
          },
          [&] {
              // The line has to appear at the new place and vanish from the old one, while the
              // count of drawn frames stays the same.
              EXPECT_TRUE(isInked(500) && !isInked(300));
              EXPECT_EQ(m_window->view().framesDrawn(), frames);
              RightClick();
          },
          [&] { EXPECT_FALSE(isInked(500) || IsCommandActive()); }});
}

TEST_F(WindowTest, TheOptionBarAnswersAPromptAndGoesWhenItCannot)
{
    std::vector<CString> answers;
    const CString options = L"[显示全部(2)/关闭图层(LONG)]<2>: ";
    AddCommand(L"ASK", [&] {
        answers.push_back(acedGetKword(L" \n图层控制" + options, L"2 LONG").value_or(L"cancelled"));
        // Seventeen options are one more than the bar has buttons, so it must show none.
        acedGetString(L"\n[1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17]:");
        // The long text in front makes the prompt wider than usual, and the buttons must still lie
        // inside the command line.
        answers.push_back(acedGetKword(std::wstring(100, L'长') + options, L"2 LONG").value_or(L"cancelled"));
    });
    const auto click = [&](int index) {
        const QList<QPushButton*> buttons = OptionButtons();
        ASSERT_EQ(buttons.size(), 2);
        const QPoint middle = buttons[index]->mapTo(&*m_window, buttons[index]->rect().center());
        const QPoint inView = m_window->view().mapFrom(&*m_window, middle);
        // Checked in the view's coordinates, since that is how the place of the command line is
        // given.
        EXPECT_TRUE(ToQt(m_window->commandLine().place()).contains(inView));
        // Sent to the window and not to the button, so the click only counts if nothing else
        // covers the button.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, middle);
    };
    User({[&] { TypeLine("ask"); }, [&] { click(1); },
          [&] {
              EXPECT_TRUE(OptionButtons().isEmpty());
              Press(Qt::Key_Return);
          },
          [&] {
              // A prompt line without room for a button: the bar goes, and comes back with the room.
              const QList<QLabel*> labels = m_window->commandLine().findChildren<QLabel*>();
              const auto line =
                  std::ranges::find_if(labels, [](QLabel* label) { return label->text().contains("显示全部(2)"); });
              ASSERT_NE(line, labels.end());
              // The size is kept so that the label can get its room back afterwards.
              const QSize size = (*line)->size();
              (*line)->resize(0, size.height());
              EXPECT_TRUE(OptionButtons().isEmpty());
              (*line)->resize(size);
          },
          [&] { click(0); }, [&] { EXPECT_TRUE(OptionButtons().isEmpty()); }});
    // Button 1 answered the first prompt and button 0 the last.
    EXPECT_THAT(answers, ElementsAre(L"LONG", L"2"));
}

TEST_F(WindowTest, TheOptionBarDropsAClickOnceThePromptHasChanged)
{
    std::vector<CString> answers;
    AddCommand(L"ASK", [&] {
        answers.push_back(
            acedGetKword(L"\n图层控制[显示全部(2)/关闭图层(LONG)]<2>: ", L"2 LONG").value_or(L"cancelled"));
        answers.push_back(acedGetString(L"\n名称: ").value_or(L"cancelled"));
    });
    CCmdButton& bar = *CProductCommand::s_pcmdBtnDlg;
    QPoint stale;
    User({[&] { TypeLine("ask"); },
          [&] {
              // The bar has not yet looked at the next prompt when the click comes.
              const QList<QPushButton*> buttons = OptionButtons();
              ASSERT_EQ(buttons.size(), 2);
              stale = buttons[0]->mapTo(&*m_window, buttons[0]->rect().center());
              // With its timer stopped, the bar keeps the buttons of the first prompt while the
              // command already asks for the name.
              bar.KillTimer(CCmdButton::kTimerId);
              TypeLine("LONG");
          },
          [&] {
              // Hits the place of the old button. If the click were passed on, its "2" would end
              // up in the answer to the second prompt.
              QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, stale);
              TypeLine("east");
          },
          [&] { bar.SetTimer(CCmdButton::kTimerId, 100); }});
    EXPECT_THAT(answers, ElementsAre(L"LONG", L"east"));
}

TEST_F(WindowTest, TheCommandLineCompletesRecallsAndSurvivesErrors)
{
    auto& edit = Widget<QLineEdit>("commandEdit");
    User({[&] {
              // Tab completes the lower-case beginning to LabelSet, as the recalled line further
              // down shows.
              Type("labels");
              Press(Qt::Key_Tab);
              TypeLine(" MaterialNM=木头");
          },
          [&] {
              // The refusal names a material that does exist.
              EXPECT_THAT(MessageText(), HasSubstr("白麻"));
              ClickButton("确定");
          },
          [&] {
              Press(Qt::Key_Up);
              // A line is remembered even if its command was refused, and in its completed form.
              EXPECT_EQ(edit.text(), "LabelSet MaterialNM=木头");
              Press(Qt::Key_Escape);
          },
          [&] { TypeLine("LabelSet CodePrefix=B CodeIndex=7"); },
          [&] { EXPECT_EQ(Widget<QLabel>("nextCode").text(), "B7"); }});
}

TEST_F(WindowTest, ThePanelChangesTheSettingsAndTakesBackWhatIsRefused)
{
    // Clicking the box first takes the focus from the one before, which makes the panel take over
    // what was typed there.
    const auto fill = [&](const char* key, const QString& text) {
        QTest::mouseClick(&Widget(key), Qt::LeftButton);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    };
    User({[&] { fill("Position", "东 \"1\" 层"); }, [&] { fill("Thickness", "-5"); }, [&] { Press(Qt::Key_Tab); },
          [&] { ClickButton("确定"); },
          [&] {
              EXPECT_NE(Widget<QLineEdit>("Thickness").text(), "-5");
              // One press of Down moves from the first material to the second, which is index 1 in
              // the check at the end.
              QTest::keyClick(&Widget("MaterialNM"), Qt::Key_Down);
          },
          [&] {
              // The box is not left with Tab here. The menu command must still find the new
              // prefix, as the next code shows.
              fill("CodePrefix", "C");
              ChooseFromMenu("REGEN");
          },
          [&] { EXPECT_EQ(Widget<QLabel>("nextCode").text(), "C1"); }});
    // Blanks and quotes must come through unchanged.
    EXPECT_EQ(NumberingSettings().Position, L"东 \"1\" 层");
    EXPECT_EQ(NumberingSettings().ProductDef->MaterialNM, FromQt(Widget<QComboBox>("MaterialNM").itemText(1)));
}

TEST_F(WindowTest, ThePanelRefusesAThicknessThatIsNotWholeAndKeepsTheOneBefore)
{
    const auto fill = [&](const QString& text) {
        QTest::mouseClick(&Widget("Thickness"), Qt::LeftButton);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(text);
        // Leaving the box is what has the number checked.
        Press(Qt::Key_Tab);
    };
    User({[&] { fill("30"); }, [&] { fill("25.5"); },
          [&] {
              // The message repeats the text exactly as typed, and the box then goes back to the
              // last accepted value.
              EXPECT_EQ(MessageText(), "厚度 应为整数, 而不是 \"25.5\"");
              ClickButton("确定");
          },
          [&] { EXPECT_EQ(Widget<QLineEdit>("Thickness").text(), "30"); }});
    EXPECT_EQ(NumberingSettings().ProductDef->Thickness, 30);
}

// Nothing that is typed is dropped on the way, so a comma or an exponent cannot make 25,5 into 255.
TEST_F(WindowTest, ThePanelNamesEachWrongNumberByItsCaptionAndKeepsTheOneBefore)
{
    // The steps keep references to these entries, so the table has to live until User returns.
    // "-5" is a whole number and therefore gets the message about the lower limit.
    const std::tuple<const char*, QString, std::string> typed[] = {
        {"Thickness", "25,5", "厚度 应为整数, 而不是 \"25,5\""},
        {"Thickness", "1e1", "厚度 应为整数, 而不是 \"1e1\""},
        {"Thickness", "３０", "厚度 应为整数, 而不是 \"３０\""},
        {"Thickness", "30.0", "厚度 应为整数, 而不是 \"30.0\""},
        {"Thickness", "-5", "厚度 不能小于 0"},
        {"DwgRotation", "2,5", "图纸角度 应为数字, 而不是 \"2,5\""},
    };
    const auto fill = [&](const char* key, const QString& text) {
        QTest::mouseClick(&Widget(key), Qt::LeftButton);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(text);
        Press(Qt::Key_Tab);
    };
    // Gives both boxes a known value first, so each refusal can be compared with it.
    Steps steps{[&] { fill("Thickness", "30"); }, [&] { fill("DwgRotation", "1.5"); }};
    for (const auto& [key, text, message] : typed) {
        steps.insert(steps.end(), {[&] { fill(key, text); },
                                   [&] {
                                       EXPECT_EQ(MessageText(), message) << text.toStdString();
                                       ClickButton("确定");
                                   },
                                   [&] {
                                       // Both boxes and both settings are checked after every
                                       // entry, so a refusal in one cannot disturb the other
                                       // unnoticed.
                                       EXPECT_EQ(Widget<QLineEdit>("Thickness").text(), "30") << text.toStdString();
                                       EXPECT_EQ(Widget<QLineEdit>("DwgRotation").text(), "1.5") << text.toStdString();
                                       EXPECT_EQ(NumberingSettings().ProductDef->Thickness, 30) << text.toStdString();
                                       EXPECT_EQ(NumberingSettings().DwgRotation, 1.5) << text.toStdString();
                                   }});
    }
    // Blanks around a whole number are no fault.
    steps.push_back([&] { fill("Thickness", " 40 "); });
    User(steps);
    EXPECT_EQ(NumberingSettings().ProductDef->Thickness, 40);
}

TEST_F(WindowTest, ADialogTakesKeysAndClicksAndStepsAsideForAPick)
{
    CQuillmarkDlg dialog;
    int result = 0;
    // DoModal blocks inside the command, and the steps go on within the dialog's own loop.
    AddCommand(L"FORM", [&] { result = dialog.DoModal(); });
    User({[&] { TypeLine("form"); }, [&] { ClickButton("+"); }, [&] { ClickButton(">>>"); },
          [&] {
              // While the user picks in the drawing, no modal dialog may be in the way.
              EXPECT_FALSE(QApplication::activeModalWidget());
              RightClick();
          },
          [&] { Press(Qt::Key_Escape); },
          [&] {
              // Throws if the control is not there, so reaching this point shows that the dialog
              // came back after the pick.
              QTest::mouseClick(&Widget("216"), Qt::LeftButton);
              TypeLine("x");
          },
          [&] {
              EXPECT_EQ(MessageText(), "请输入一个整数。");
              // Closes only the message. The dialog stays open and takes a new number.
              Press(Qt::Key_Return);
          },
          [&] { TypeLine("42"); }, [] {}});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_CodeIndex, 42);
}

TEST_F(WindowTest, ClosingAsksFirstAndStaysOpenWhenSavingFails)
{
    // Saving works only while this folder exists, so removing it is how the test makes a save
    // fail.
    std::filesystem::create_directory(m_folder / "job");
    CurrentDocument().saveAs(ToText(m_folder / "job" / "a.dxf"));
    // The line leaves something unsaved, and the prompt keeps a command running while the window
    // is asked to close.
    AddCommand(L"DRAW", [] {
        AddLine({0, 0}, {5, 5});
        acedGetPoint(L"\n点:");
    });
    const auto close = [&] { m_window->close(); };
    const auto save = [&] { ClickButton("保存"); };
    bool stayedToTheLast = false;
    // The empty step at the end is never reached if the window really closes, and that makes User
    // return false.
    EXPECT_FALSE(
        User({[&] { TypeLine("draw"); }, close, [&] { ClickButton("取消"); },
              [&] { std::filesystem::remove_all(m_folder / "job"); }, close, save,
              [&] {
                  EXPECT_THAT(MessageText(), HasSubstr("a.dxf"));
                  ClickButton("确定");
              },
              [&] { stayedToTheLast = std::filesystem::create_directory(m_folder / "job"); }, close, save, [] {}}));
    EXPECT_TRUE(stayedToTheLast && std::filesystem::exists(m_folder / "job" / "a.dxf"));
}

TEST_F(WindowTest, OpeningADrawingThatIsNotThereAsksNothingAndKeepsTheDrawing)
{
    AddLine({0, 0}, {5, 5});
    // The pointers are kept, not a description, so the comparison at the end shows that the very
    // same objects are still there.
    const std::vector<const AcDbEntity*> before = Entities();
    const std::filesystem::path missing = m_folder / "missing.dxf";
    std::string message;
    // The first dialog must already be the error. A question about the unsaved line would give a
    // different message.
    EXPECT_TRUE(User({[&] { TypeLine("open " + QString::fromStdString(missing.string())); },
                      [&] {
                          message = MessageText();
                          ClickButton("确定");
                      },
                      [] {}}));
    EXPECT_EQ(message, missing.string() + ": 无法读取文件 (没有这个文件或文件夹)");
    EXPECT_EQ(Entities(), before);
    EXPECT_TRUE(CurrentDocument().isModified());
}
