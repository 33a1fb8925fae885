/*
 * Keeps the window behind a CDialog: its widgets, made on first need, its timers and its place
 * relative to the drawing area. Actions in a modal dialog are queued and run by runModal, so that
 * an exception from a handler can leave through DoModal. Those in a modeless dialog run at once
 * inside Qt's event loop, where errors end in a message box. openWindows lists every DialogWindow
 * in order of creation, which the static methods use to reach them all.
 */
#include "platform/ui/DialogWindow.h"

#include "platform/editor/Input.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogWidgets.h"
#include "platform/ui/Toolkit.h"

#include <algorithm>

namespace {

QWidget* g_drawingArea = nullptr;

// Nothing may be thrown through Qt's event loop.
void RunReportingErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        AfxMessageBox(CString::FromUtf8(error.what()));
    }
}

// Where the drawing area begins, in the coordinates in which the widget is placed.
QPoint Origin(const QWidget& widget)
{
    if (!g_drawingArea)
        return {};
    // A top-level window is placed in screen coordinates, a popup in those of the window that
    // contains it.
    return widget.isWindow() ? g_drawingArea->mapToGlobal(QPoint()) : g_drawingArea->mapTo(widget.window(), QPoint());
}

} // namespace

std::vector<DialogWindow*>& DialogWindow::openWindows()
{
    // Never destroyed: the module's own statics may hold a dialog longer.
    static auto& windows = *new std::vector<DialogWindow*>;
    return windows;
}

DialogWindow::DialogWindow(CDialog& dialog, DialogTemplate layout, bool modal)
    : m_dialog(dialog), m_layout(std::move(layout)), m_modal(modal)
{
    openWindows().push_back(this);
    SetModelessDialogHandler(applyToTopmost);
}

DialogWindow::~DialogWindow()
{
    std::erase(openWindows(), this);
}

void DialogWindow::setDrawingArea(QWidget* area)
{
    // Popups are measured against the old area and put back against the new one, so they keep
    // their distance from its corner. This has to happen before g_drawingArea changes, as place()
    // and move() both depend on it.
    std::map<DialogWindow*, CRect> popups;
    for (DialogWindow* window : openWindows()) {
        if (window->m_widget && window->m_layout.isPopup)
            popups[window] = window->place();
    }
    g_drawingArea = area;
    for (DialogWindow* window : openWindows()) {
        if (window->m_widget)
            window->attach();
        if (popups.contains(window))
            window->move(popups[window]);
        // Starts the clocks when an area appears and drops them when it goes, even for a window
        // whose widgets are not built yet.
        window->runTimers();
    }
}

QWidget* DialogWindow::drawingArea()
{
    return g_drawingArea;
}

std::vector<QWidget*> DialogWindow::shownDialogs()
{
    std::vector<QWidget*> shown;
    for (const DialogWindow* window : openWindows()) {
        if (window->isShown() && !window->m_layout.isPopup)
            shown.push_back(window->m_widget.get());
    }
    return shown;
}

void DialogWindow::fireTimers()
{
    // Calls OnTimer once for each timer, whatever its interval and whether or not it has a clock.
    for (DialogWindow* window : openWindows()) {
        for (const auto& [id, timer] : window->m_timers)
            window->m_dialog.OnTimer(id);
    }
}

void DialogWindow::hideAllForEditor(bool hide)
{
    for (DialogWindow* window : openWindows()) {
        // Only dialogs that were showing are marked, and only marked ones come back, so a dialog
        // hidden for another reason stays hidden.
        if (window->m_modal && (hide ? window->isShown() : window->m_hiddenForEditor)) {
            window->m_hiddenForEditor = hide;
            window->show(!hide);
        }
    }
}

QWidget& DialogWindow::widget()
{
    if (!m_widget)
        build();
    return *m_widget;
}

const ControlTemplate* DialogWindow::find(int id) const
{
    const auto found = std::ranges::find(m_layout.controls, id, &ControlTemplate::id);
    // Several controls may carry kNoId, so it never counts as a match.
    return found == m_layout.controls.end() || id == ControlTemplate::kNoId ? nullptr : &*found;
}

QWidget& DialogWindow::control(int id)
{
    if (!find(id))
        throw Error(Format(L"对话框“%s”没有控件 %d", m_layout.caption, id));
    // Called for its effect: it builds the widgets and fills m_controls, which the next line
    // reads.
    widget();
    return *m_controls.at(id);
}

std::vector<int> DialogWindow::radioGroup(int firstId) const
{
    std::vector<int> ids;
    for (const ControlTemplate& entry : m_layout.controls) {
        // Passes over everything before firstId and, after that, whatever is no radio button. With
        // 301 marked first, then 302, then 303 marked first, the group of 301 is 301 and 302. An
        // unknown firstId gives an empty list.
        if (entry.kind != ControlKind::Radio || (ids.empty() && entry.id != firstId))
            continue;
        if (entry.firstOfGroup && !ids.empty())
            break;
        ids.push_back(entry.id);
    }
    return ids;
}

void DialogWindow::build()
{
    DialogWidgets made = MakeDialogWidgets(m_layout, [this](int id) { onUserAction(id); });
    m_widget = std::move(made.frame);
    m_controls = std::move(made.controls);
    if (m_modal) {
        m_widget->setWindowModality(Qt::ApplicationModal);
    } else {
        m_widget->setAttribute(Qt::WA_ShowWithoutActivating);
        // Without a focus policy, a click in the dialog leaves the keyboard where it was.
        if (!m_dialog.OnKeepFocus()) {
            for (const auto& [id, control] : m_controls)
                control->setFocusPolicy(Qt::NoFocus);
        }
    }
    attach();
}

// A popup is a child of the drawing window, so that it moves with it; a dialog is a window that stays above it.
void DialogWindow::attach()
{
    // Qt hides a widget when its parent is set, so the state is read before and restored after.
    const bool shown = isShown();
    m_widget->setParent(g_drawingArea ? g_drawingArea->window() : nullptr, m_layout.isPopup ? Qt::Widget : Qt::Dialog);
    show(shown);
}

int DialogWindow::runModal()
{
    // OnInitDialog may have set the result already; then nothing is shown and the loop does not
    // run.
    show(!m_result);
    while (!m_result) {
        // Queued actions go before new input, one for each turn, so those still waiting when a
        // handler ends the dialog are not run.
        if (m_actions.empty()) {
            answer(ReadDialogInput());
        } else {
            const int id = m_actions.front();
            m_actions.pop_front();
            m_dialog.Dispatch(id);
        }
    }
    return *m_result;
}

void DialogWindow::end(int result)
{
    m_result = result;
    show(false);
}

void DialogWindow::show(bool visible)
{
    // Hiding must not build widgets that nobody has asked for.
    if (!visible && !m_widget)
        return;
    QWidget& frame = widget();
    // A modeless dialog keeps to a corner, clear of what the user is about to pick.
    if (visible && !m_modal && !m_layout.isPopup && g_drawingArea && !frame.testAttribute(Qt::WA_Moved))
        frame.move(Origin(frame) + QPoint(12, 12));
    // Done before shownDialogs is asked below, so a modal dialog that hides is no longer listed,
    // and activation passes to the last dialog still showing or else to the drawing area.
    frame.setVisible(visible);
    if (visible && m_layout.isPopup)
        frame.raise();
    else if (visible && m_modal)
        frame.activateWindow();
    else if (m_modal && g_drawingArea)
        (shownDialogs().empty() ? g_drawingArea : shownDialogs().back())->activateWindow();
}

CRect DialogWindow::place()
{
    // With the origin at (100, 50), a widget at (112, 62) has its place at (12, 12). move() adds
    // the origin again.
    return FromQt(widget().geometry().translated(-Origin(widget())));
}

void DialogWindow::move(const CRect& place)
{
    // The size is fixed from the time of building, so setGeometry alone could not change it.
    widget().setFixedSize(ToQt(place).size());
    widget().setGeometry(ToQt(place).translated(Origin(widget())));
}

void DialogWindow::startTimer(int id, int milliseconds)
{
    // An id already in use gets the new interval. runTimers then makes all clocks of this dialog
    // anew, so its other timers also begin their intervals again.
    m_timers[id] = {milliseconds, nullptr};
    runTimers();
}

void DialogWindow::runTimers()
{
    for (auto& [id, timer] : m_timers) {
        // Without a drawing area the entry stays but has no clock; fireTimers can still reach it.
        timer.clock = g_drawingArea ? std::make_unique<QTimer>() : nullptr;
        if (timer.clock) {
            timer.clock->callOnTimeout([this, id = id] { RunReportingErrors([&] { m_dialog.OnTimer(id); }); });
            timer.clock->start(timer.milliseconds);
        }
    }
}

void DialogWindow::onUserAction(int id)
{
    if (m_modal) {
        m_actions.push_back(id);
        // Makes the waiting ReadDialogInput return, so that runModal gets to the queue.
        WakeInput();
    } else {
        RunReportingErrors([&] { m_dialog.Dispatch(id); });
    }
}
