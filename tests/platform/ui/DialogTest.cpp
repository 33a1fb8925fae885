/*
 * Drives dialogs through scripted input lines and compares the member variables, messages and
 * errors that result. The test dialogs are built on shipped templates and tie numbered controls to
 * variables in DoDataExchange; a line such as "@dialog 201=5 OK" sets a control and then presses a
 * button. Modal dialogs run through Answer, while a modeless one is worked during a waiting
 * prompt. Two tests stand apart: one measures the widgets of the templates, the other starts a
 * process of its own to see when the toolkit starts.
 */
#include "platform/ui/Dialog.h"
#include "platform/editor/Prompts.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/ui/DialogWidgets.h"
#include "platform/ui/Toolkit.h"
#include "tests/support/EditorFixture.h"

#include <QtWidgets>

#include <charconv>
#include <clocale>
#include <string>
#include <system_error>
#include <tuple>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// On the arc-plate template, which has most kinds of control.
class PlateDialog : public CAcUiDialog {
public:
    PlateDialog() : CAcUiDialog(304)
    {
        // Button 434 unlocks 775, which OnInitDialog makes read-only.
        OnClick(434, [this] { GetDlgItem(775).SetReadOnly(false); });
        OnClick(889, [] { throw Error(L"坏了"); });
        // Between Begin and Complete the dialog is out of the way, so that the prompt can take a
        // point. UpdateData(false) then puts the new height into its box; without it, OK would
        // read the old number back over the picked one.
        OnClick(314, [this] {
            BeginEditorCommand();
            showedDuringPick = IsWindowVisible();
            height = acedGetPoint(L"\n点:").value().y;
            UpdateData(false);
            CompleteEditorCommand();
        });
    }

    double height = 600, radius = 1234567.125;
    int count = 3, radiusType = 1, view = 0, reversed = 1;
    // Starts as true, so a handler that did not run fails the test.
    bool showedDuringPick = true;

protected:
    void OnInitDialog() override
    {
        // The base class comes first, and the controls are changed afterwards. Each of the three
        // is out of reach for a different reason: read-only, disabled or hidden.
        CAcUiDialog::OnInitDialog();
        GetDlgItem(775).SetReadOnly(true);
        GetDlgItem(104).EnableWindow(false);
        GetDlgItem(890).ShowWindow(false);
    }

    // Serves both directions, from variables to controls and back. The limits themselves are
    // allowed, and an integer variable refuses 1.5. A radio variable holds the index of the chosen
    // button in its group: choosing 102 makes radiusType 2, and 434 makes view 1.
    void DoDataExchange(CDataExchange& exchange) override
    {
        exchange.Number(201, height, 0, 10000);
        exchange.Number(206, count, 1, 1000);
        exchange.Number(775, radius);
        exchange.Radio(666, radiusType);
        exchange.Radio(774, view);
        exchange.Check(290, reversed);
    }
};

class StyleDialog : public CDialog {
public:
    CString style = L"粗";

protected:
    void OnInitDialog() override
    {
        // The names go in before the base class has its turn, so that the current style can be
        // found in the list.
        for (const wchar_t* name : {L"Standard", L"粗", L"细 线"})
            GetComboBox(355).AddString(name);
        CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange& exchange) override { exchange.Text(355, style); }
};

class DialogTest : public EditorFixture {
protected:
    int Answer(CDialog& dialog, const Lines& lines)
    {
        // Run feeds the lines to the dialog while DoModal waits, and the result comes out through
        // the captured variable.
        int result = 0;
        Run([&] { result = dialog.DoModal(); }, lines);
        return result;
    }
};

int WidthNeeded(const QWidget& control)
{
    constexpr int kButtonBorder = 4;
    // Asked first, because a push button is also a QAbstractButton. Its size hint includes the
    // padding of the style, so just the text and a small border are required. Kinds of control not
    // named here need 0 and pass.
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->fontMetrics().horizontalAdvance(button->text()) + kButtonBorder;
    return control.inherits("QLabel") || control.inherits("QAbstractButton") ? control.sizeHint().width() : 0;
}

} // namespace

TEST(DialogTemplateTest, NothingIsCutOffAndNothingOverlaps)
{
    int templates = 0;
    for (const auto& file : std::filesystem::directory_iterator(ShippedFolder() / "dialogs")) {
        const std::string name = file.path().filename().string();
        int number = 0;
        // The README has no number, and the option bar sizes its own buttons.
        if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc() || number == 369)
            continue;
        ++templates;
        const DialogWidgets made = MakeDialogWidgets(LoadDialogTemplate(number), [](int) {});
        const auto controls = made.frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* control : controls) {
            SCOPED_TRACE(file.path().filename().string() + ", control " + control->objectName().toStdString());
            EXPECT_TRUE(made.frame->rect().contains(control->geometry()));
            EXPECT_GE(control->width(), WidthNeeded(*control));
            EXPECT_GE(control->height(), control->fontMetrics().height());
            for (const QWidget* other : controls) {
                // A group box may enclose another control or be enclosed, but a partial overlap
                // still counts as a fault.
                const bool liesInGroup = (other->inherits("QGroupBox") || control->inherits("QGroupBox")) &&
                                         (other->geometry().contains(control->geometry()) ||
                                          control->geometry().contains(other->geometry()));
                // isHidden tells of a control that was itself hidden, while isVisible would also
                // be false because of a frame not on screen.
                if (other != control && !liesInGroup && !control->isHidden() && !other->isHidden()) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry())) << FromQt(other->objectName());
                }
            }
        }
    }
    // With an empty folder the loop would check nothing and pass.
    EXPECT_GT(templates, 10);
}

TEST_F(DialogTest, OkTakesWhatWasSetAndKeepsTheRestExactly)
{
    PlateDialog dialog;
    // 434=1 does two things: it selects the second view and runs the handler. The untouched radius
    // must come back to the last digit, which would fail if it were read from a rounded text.
    EXPECT_EQ(Answer(dialog, {"@dialog 201=12.5 102=1", "@dialog 434=1 290=0 OK"}), IDOK);
    EXPECT_EQ(std::tie(dialog.height, dialog.radius, dialog.count, dialog.radiusType, dialog.view, dialog.reversed),
              std::tuple(12.5, 1234567.125, 3, 2, 1, 0));
}

TEST_F(DialogTest, EveryWayOutButOkChangesNothing)
{
    // The three ways are the Cancel button, the Esc key and a script that runs out of lines.
    for (const Lines& wayOut : {Lines{"@dialog 201=5 Cancel"}, {"@dialog 201=5", "@esc"}, {"@dialog 201=5"}}) {
        PlateDialog dialog;
        EXPECT_EQ(Answer(dialog, wayOut), IDCANCEL);
        EXPECT_EQ(dialog.height, 600);
    }
    PlateDialog dialog;
    EXPECT_EQ(Answer(dialog, {"@enter"}), IDOK);
}

TEST_F(DialogTest, ABadNumberKeepsTheDialogOpenAndItsVariableUnchanged)
{
    PlateDialog dialog;
    // Each refused OK leaves the dialog open for the next line, with what was typed still in
    // place. 10000 is within the limits, so the fourth complaint is about 1.5 in control 206.
    EXPECT_EQ(Answer(dialog, {"@dialog 201=6oo OK", "@dialog 201=nan OK", "@dialog 201=10001 OK",
                              "@dialog 201=10000 206=1.5 OK", "@dialog 206=0 OK", "@esc"}),
              IDCANCEL);
    EXPECT_THAT(MessageBoxes(),
                ElementsAre("请输入一个数字。", "请输入一个数字。", "请输入一个 0 和 10000 之间的数字。",
                            "请输入一个整数。", "请输入一个 1 和 1000 之间的整数。"));
    EXPECT_EQ(dialog.count, 3);
}

TEST_F(DialogTest, AScriptReachesOnlyWhatAUserCould)
{
    const std::pair<const char*, const char*> cases[] = {
        {"@dialog 999=1", "没有控件 999"},
        {"@dialog 104=1", "104 现在不可用"},
        {"@dialog 890", "890 现在不可用"},
        {"@dialog 775=9", "775 现在不可用"},
        {"@dialog 290=yes", "1 或 0"},
        {"@dialog 388=0", "单选按钮 388"},
        {"@dialog 201", "不是按钮"},
        {"@dialog 314=1", "不能设值"},
        {"10,20", "@dialog"},
        {"@dialog 889", "坏了"},
    };
    for (const auto& [line, message] : cases) {
        // A new dialog for each case, since the error ends DoModal; the window must be gone by
        // then.
        PlateDialog dialog;
        EXPECT_THAT([&] { Answer(dialog, {line}); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
        EXPECT_FALSE(dialog.IsWindowVisible());
    }
    // The handler of one control runs before the next is set.
    PlateDialog dialog;
    // Setting 775 works just because 434 came first and unlocked it.
    EXPECT_EQ(Answer(dialog, {"@dialog 434=1 775=9 OK"}), IDOK);
    EXPECT_EQ(dialog.radius, 9);
}

TEST_F(DialogTest, StepsAsideForAPickAndComesBack)
{
    PlateDialog dialog;
    // The second line answers the prompt, not the dialog. Its y of 750 must reach the box, from
    // which OK reads it again.
    EXPECT_EQ(Answer(dialog, {"@dialog 314", "0,750", "@dialog OK"}), IDOK);
    EXPECT_FALSE(dialog.showedDuringPick);
    EXPECT_EQ(dialog.height, 750);
}

TEST_F(DialogTest, AModelessDialogIsWorkedWhileAPromptWaits)
{
    StyleDialog dialog;
    dialog.Create(103);
    dialog.ShowWindow(true);
    const auto ask = [] { acedGetPoint(L"\n点:"); };
    // The first line works the dialog and leaves the prompt waiting for the point in the second.
    // The quotes keep the space in the name.
    Run(ask, {"@dialog 355=\"细 线\"", "1,2"});
    // There is no OK here, so the choice is fetched from the control by hand.
    EXPECT_TRUE(dialog.UpdateData());
    EXPECT_EQ(dialog.style, L"细 线");
    EXPECT_THAT([&] { Run(ask, {"@dialog 355=无"}); }, testing::ThrowsMessage<Error>(HasSubstr("Standard、粗")));

    dialog.DestroyWindow();
    EXPECT_THROW(Run(ask, {"@dialog 355=粗"}), Error);
}

TEST(ToolkitDeathTest, StartsOnlyForWidgetsAndLeavesTheLocaleAlone)
{
    const auto startsLateAndQuietly = [] {
        // A toolkit that adopts the locale of the environment would now change it from "C".
        setenv("LC_ALL", "C.UTF-8", 1);
        CDialog bar;
        bar.Create(369);
        bar.SetTimer(1, 100);
        // Creating, setting a timer and hiding must not start the toolkit; showing must.
        bar.ShowWindow(false);
        const bool waited = !ToolkitIsRunning();
        bar.ShowWindow(true);
        return waited && ToolkitIsRunning() && std::string(std::setlocale(LC_ALL, nullptr)) == "C";
    };
    // This style runs the test in a newly started process, where no other test has started the
    // toolkit yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(startsLateAndQuietly() ? 0 : 1), testing::ExitedWithCode(0), "");
}
