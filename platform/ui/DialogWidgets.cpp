/*
 * Builds a frame and its child widgets from a template, scaling dialog units to pixels by the size
 * of the application font. Buttons, edit boxes and combo boxes report the user's actions to
 * onAction with their ids, through signals that stay silent when code sets a value. The frame owns
 * its children, so the pointers in the returned map are good only while the frame lives.
 */
#include "platform/ui/DialogWidgets.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

namespace {

// A Chinese character is 6.5 units wide, which leaves room in layouts that reckon with 8.
constexpr double kUnitsPerCharacter = 6.5;

// QDialog calls reject for Esc and for the close box. The override does not call the base, so the
// frame stays open until the callback's receiver decides to hide it.
class DialogFrame : public QDialog {
public:
    explicit DialogFrame(std::function<void()> onCancel) : m_onCancel(std::move(onCancel)) {}
    void reject() override { m_onCancel(); }

private:
    std::function<void()> m_onCancel;
};

QRect ToPixels(const CRect& units)
{
    // With a font of 13 pixels the scale is 2, and a control 50 units wide takes 100 pixels.
    const double scale = QFontInfo(QApplication::font()).pixelSize() / kUnitsPerCharacter;
    const auto pixels = [&](int length) { return qRound(length * scale); };
    // The edges are rounded, not the sizes, so controls that touch in units still touch in pixels.
    return ToQt(CRect{pixels(units.left), pixels(units.top), pixels(units.right), pixels(units.bottom)});
}

// A group's frame lies under its controls, and must not take their clicks.
QWidget* MakeGroup(QWidget* frame)
{
    auto* group = new QGroupBox(frame);
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setStyleSheet("QGroupBox { border: 1px solid #c9cdd4; border-radius: 4px; margin-top: 8px; }"
                         "QGroupBox::title { subcontrol-origin: margin; left: 10px; }");
    return group;
}

// Over a prompt, a button has no room for anything but its text.
QWidget* MakePopup()
{
    auto* popup = new QWidget;
    popup->setAttribute(Qt::WA_StyledBackground);
    // The dot limits the rule to plain QWidget objects, so the white background does not spread to
    // the buttons inside.
    popup->setStyleSheet(".QWidget { background: white; }"
                         "QPushButton { border: 1px solid #a9c4e8; border-radius: 3px; padding: 0;"
                         "              background: #e8f0fb; color: #174a8c; }"
                         "QPushButton:hover { background: #cfe1f8; }");
    return popup;
}

QWidget* MakeControl(const ControlTemplate& control, QWidget* frame, const std::function<void()>& onAction)
{
    const auto withAction = [&](auto* widget, auto signal) {
        // The frame is the context object, so the connection ends with it. Qt drops the signal's
        // arguments, as onAction takes none.
        QObject::connect(widget, signal, frame, onAction);
        return widget;
    };
    switch (control.kind) {
    case ControlKind::Button: {
        auto* button = withAction(new QPushButton(frame), &QAbstractButton::clicked);
        // In a QDialog, push buttons are auto-default unless told otherwise, and the focused one
        // would take Enter from the default button.
        button->setAutoDefault(false);
        button->setDefault(control.isDefault);
        return button;
    }
    case ControlKind::Check:
        return withAction(new QCheckBox(frame), &QAbstractButton::clicked);
    case ControlKind::Radio:
        return withAction(new QRadioButton(frame), &QAbstractButton::clicked);
    case ControlKind::Edit:
        return withAction(new QLineEdit(frame), &QLineEdit::textEdited);
    case ControlKind::Combo:
        return withAction(new QComboBox(frame), &QComboBox::activated);
    case ControlKind::List:
        return new QListWidget(frame);
    case ControlKind::Group:
        return MakeGroup(frame);
    case ControlKind::Label:
        break;
    }
    auto* label = new QLabel(frame);
    // Otherwise Qt might take text containing tags for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DialogWidgets MakeDialogWidgets(const DialogTemplate& layout, const std::function<void(int)>& onAction)
{
    StartToolkit();
    DialogWidgets made;
    // A popup has neither a close box nor Esc handling, so only the dialog frame reports IDCANCEL.
    // The lambda holds a copy of onAction because it outlives this call.
    made.frame.reset(layout.isPopup ? MakePopup() : new DialogFrame([onAction] { onAction(IDCANCEL); }));
    made.frame->setWindowTitle(ToQt(layout.caption));
    made.frame->setFixedSize(ToPixels({0, 0, layout.width, layout.height}).size());

    // Radio buttons that share a parent would all exclude each other, so each group gets its own
    // QButtonGroup, owned by the frame. Groups follow the template's order: the first radio button
    // opens one even without its flag, and each later one marked first opens the next.
    QButtonGroup* radios = nullptr;
    for (const ControlTemplate& entry : layout.controls) {
        QWidget* widget = MakeControl(entry, made.frame.get(), [onAction, id = entry.id] { onAction(id); });
        widget->setObjectName(QString::number(entry.id));
        widget->setGeometry(ToPixels(entry.place));
        widget->setEnabled(!entry.disabled);
        widget->setHidden(entry.hidden);
        CControl control(*widget);
        control.SetWindowText(entry.text);
        if (entry.readOnly)
            control.SetReadOnly(true);
        if (entry.kind == ControlKind::Radio) {
            if (entry.firstOfGroup || !radios)
                radios = new QButtonGroup(made.frame.get());
            radios->addButton(static_cast<QAbstractButton*>(widget));
        }
        // Controls without an id stay in the frame but cannot be looked up.
        if (entry.id != ControlTemplate::kNoId)
            made.controls[entry.id] = widget;
    }
    return made;
}
