// The drawing window: the view, with the menus, the numbering panel, the command line and the status bar around it.
// It has no drawing tools of its own; whatever the user chooses becomes a line for the editor.
#pragma once

#include "host/window/CommandLine.h"
#include "host/window/WindowInput.h"
#include "platform/ui/DrawingView.h"

#include <QMainWindow>

class NumberingPanel;
class QLabel;
class QProgressBar;
struct MenuItem;

class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;

    WindowInput& input() { return m_input; }
    DrawingView& view() { return *m_view; }
    CommandLine& commandLine() { return *m_commandLine; }

    // Catches up with the editor.
    void refresh();
    // What follows the drawing's name in the title; empty for our own name.
    void setProgramTitle(const CString& title) { m_programTitle = title; }
    void showProgress(const CString& label, int percent);
    void hideProgress();

protected:
    // Asks about each drawing that has unsaved changes.
    void closeEvent(QCloseEvent* event) override;

private:
    QDockWidget* addDock(const QString& title, QWidget* contents, Qt::DockWidgetArea area);
    void addMenus(QDockWidget& panel);
    void listDrawings(QMenu& menu);
    void addStatusBar();
    void onViewInput(const InputEvent& event);
    // False when the user backed out.
    bool choose(const MenuItem& item);
    void run(const QString& line);
    void closeAfterAsking(std::size_t firstDocument);

    WindowInput m_input;
    DrawingView* m_view;
    CommandLine* m_commandLine;
    NumberingPanel* m_panel;
    QLabel* m_coordinates;
    QProgressBar* m_meter;
    QAction* m_snap;
    CString m_programTitle;
};
