// The widgets behind an open CDialog, and the loop that feeds it from the user or from a script.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QTimer>
#include <QWidget>

#include <deque>
#include <map>
#include <memory>
#include <optional>

class CDialog;
struct InputEvent;

class DialogWindow {
public:
    // The widgets, and with them Qt, are made only when something asks for them.
    DialogWindow(CDialog& dialog, DialogTemplate layout, bool modal);
    ~DialogWindow();

    // The widget whose top left corner is the origin of every dialog's place; null when the drawing window goes.
    // Timers run only while there is one.
    static void setDrawingArea(QWidget* area);
    static QWidget* drawingArea();
    // The dialogs with a caption that show, the topmost last.
    static std::vector<QWidget*> shownDialogs();
    // As if each timer had just come due.
    static void fireTimers();
    static void hideAllForEditor(bool hide);

    QWidget& widget();
    // Throws Error for an id that the template lacks.
    QWidget& control(int id);
    // The ids of a group of radio buttons, in their order.
    std::vector<int> radioGroup(int firstId) const;

    int runModal();
    void end(int result);
    void show(bool visible);
    bool isShown() const { return m_widget && !m_widget->isHidden(); }
    CRect place();
    void move(const CRect& place);
    void startTimer(int id, int milliseconds);
    void stopTimer(int id) { m_timers.erase(id); }

private:
    struct Timer {
        int milliseconds;
        std::unique_ptr<QTimer> clock;
    };

    void build();
    void attach();
    void runTimers();
    void onUserAction(int id);

    // What a script does; in DialogScript.cpp.
    static void applyToTopmost(const InputEvent& event);
    void answer(const InputEvent& event);
    void apply(const InputEvent& event);
    void setValue(int id, const CString& value);
    void press(int id);
    const ControlTemplate& usable(int id);

    const ControlTemplate* find(int id) const;

    // In the order in which they were opened.
    static std::vector<DialogWindow*>& openWindows();

    CDialog& m_dialog;
    const DialogTemplate m_layout;
    const bool m_modal;
    std::unique_ptr<QWidget> m_widget;
    std::map<int, QWidget*> m_controls;
    std::map<int, Timer> m_timers;
    // A modal dialog's handlers may prompt and throw, so they run from its own loop and not from inside Qt's.
    std::deque<int> m_actions;
    std::optional<int> m_result;
    bool m_hiddenForEditor = false;
};
