// The drawing window, as far as the rest of the program knows it. Both ways to it need a Host.
#pragma once

#include "platform/editor/ConsoleFrontEnd.h"

#include <deque>
#include <memory>

class MainWindow;

// False when there is no display. When one is named but does not answer, onFailure is called, and must end the program.
bool ConnectToDisplay(void (*onFailure)());

// Shows the current drawing, and runs the user's commands until the window is closed.
void RunWindow();

// While it lives, a script can take screenshots. The window is made, without a display, for the first of them.
class ScriptFrontEnd : public ConsoleFrontEnd {
public:
    ScriptFrontEnd();
    ~ScriptFrontEnd() override;

    void print(const CString& text) override;
    void setTitle(const CString& title) override { m_title = title; }
    void screenshot(const std::filesystem::path& path) override;

private:
    void prepareWindow();

    FrontEnd* m_earlier;
    std::deque<CString> m_lastTexts;
    CString m_title;
    std::unique_ptr<MainWindow> m_window;
};
