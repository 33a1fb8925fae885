// A script works a dialog as a user could: it reaches only the controls that show and are enabled.
#include "platform/ui/DialogWindow.h"

#include "platform/editor/Input.h"
#include "platform/system/Error.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Toolkit.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <ranges>

namespace {

bool ParseCheck(int id, const CString& value)
{
    if (value != L"0" && value != L"1")
        throw Error(Format(L"控件 %d 的值只能是 1 或 0，不能是“%s”", id, value));
    return value == L"1";
}

void ChooseEntry(int id, QComboBox& combo, const CString& text)
{
    // The exact spelling goes first, so that entries differing only in case can be told apart; the
    // second search ignores case.
    int index = combo.findText(ToQt(text));
    if (index < 0)
        index = combo.findText(ToQt(text), Qt::MatchFixedString);
    if (index < 0) {
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries << combo.itemText(i);
        throw Error(Format(L"列表 %d 中没有“%s”，可选：%s", id, text, FromQt(entries.join("、"))));
    }
    // This does not emit activated, so the change handler runs only through the Dispatch at the
    // end of setValue.
    combo.setCurrentIndex(index);
}

} // namespace

void DialogWindow::applyToTopmost(const InputEvent& event)
{
    // Windows are listed in order of creation, so walking backwards finds the latest one that
    // shows. Popups are passed over.
    for (DialogWindow* window : openWindows() | std::views::reverse) {
        if (window->isShown() && !window->m_layout.isPopup)
            return window->apply(event);
    }
    throw Error(L"没有打开的对话框");
}

// Cancel goes through press, so a handler or OnCancel may keep the dialog open. End calls end
// directly, so runModal stops whatever the dialog would say. Enter without a default button is
// rejected like other unsuitable input, and Wake does nothing but return to runModal, which then
// looks at its queue.
void DialogWindow::answer(const InputEvent& event)
{
    const auto defaultButton = std::ranges::find(m_layout.controls, true, &ControlTemplate::isDefault);
    if (event.kind == InputEvent::Kind::Dialog)
        apply(event);
    else if (event.kind == InputEvent::Kind::End)
        end(IDCANCEL);
    else if (event.kind == InputEvent::Kind::Cancel)
        press(IDCANCEL);
    else if (event.kind == InputEvent::Kind::Enter && defaultButton != m_layout.controls.end())
        press(defaultButton->id);
    else if (event.kind != InputEvent::Kind::Wake)
        RejectInput(event, Format(L"对话框“%s”的回答（@dialog）", m_layout.caption));
}

void DialogWindow::apply(const InputEvent& event)
{
    for (const auto& [id, value] : event.controls)
        setValue(id, value);
    // Checked only after all values are set, so that 301=0 and 302=1 may come in either order. A
    // radio button given 0 that is still checked means that no other one of its group was chosen.
    for (const auto& [id, value] : event.controls) {
        if (find(id)->kind == ControlKind::Radio && value == L"0" && CControl(control(id)).GetCheck())
            throw Error(Format(L"单选按钮 %d 只能通过选中同组的另一个来取消", id));
    }
    // The button comes last, so that its handler sees the values given in the same event.
    if (event.button)
        press(*event.button);
}

const ControlTemplate& DialogWindow::usable(int id)
{
    const QWidget& target = control(id);
    const auto* edit = qobject_cast<const QLineEdit*>(&target);
    // isHidden tells whether the control itself was hidden, whatever the state of its dialog. A
    // control placed wholly outside the frame is also out of the user's reach.
    const bool shows = !target.isHidden() && widget().rect().intersects(target.geometry());
    if (!shows || !target.isEnabled() || (edit && edit->isReadOnly()))
        throw Error(Format(L"对话框“%s”的控件 %d 现在不可用", m_layout.caption, id));
    // Not null, since control() has thrown for an id that the template lacks.
    return *find(id);
}

void DialogWindow::setValue(int id, const CString& value)
{
    const ControlKind kind = usable(id).kind;
    CControl target(control(id));
    if (kind == ControlKind::Edit) {
        target.SetWindowText(value);
    } else if (kind == ControlKind::Combo) {
        ChooseEntry(id, static_cast<QComboBox&>(control(id)), value);
    } else if (kind == ControlKind::Check || kind == ControlKind::Radio) {
        const bool checked = ParseCheck(id, value);
        // Mirrors real clicks: a check box that already has the value is not clicked, while a
        // radio button given 1 counts as clicked even when it is checked already. A radio button
        // given 0 is left to the test in apply.
        if (kind == ControlKind::Radio ? !checked : checked == target.GetCheck())
            return;
        target.SetCheck(checked);
    } else {
        throw Error(Format(L"对话框“%s”的控件 %d 不能设值", m_layout.caption, id));
    }
    // The widgets' signals are those of the user's own actions, so a value set by code has to be
    // announced here.
    m_dialog.Dispatch(id);
}

void DialogWindow::press(int id)
{
    // Every dialog has a close box.
    const ControlKind kind = id == IDCANCEL ? ControlKind::Button : usable(id).kind;
    // A button has only its handler to run. A check box is flipped, from 1 to 0 or from 0 to 1,
    // and a radio button is always set to 1; both go through setValue, which calls the handler.
    if (kind == ControlKind::Button)
        m_dialog.Dispatch(id);
    else if (kind == ControlKind::Check || kind == ControlKind::Radio)
        setValue(id, kind == ControlKind::Check && CControl(control(id)).GetCheck() ? L"0" : L"1");
    else
        throw Error(Format(L"对话框“%s”的控件 %d 不是按钮", m_layout.caption, id));
}
