// While it lives, what the editor has to show goes to the drawing window.
#pragma once

#include "platform/editor/FrontEnd.h"

#include <QElapsedTimer>

// Makes itself the editor's front end on construction and restores the earlier one on destruction,
// so such objects must be destroyed in the reverse order of their making.
class MainWindow;

class WindowFrontEnd : public FrontEnd {
public:
    explicit WindowFrontEnd(MainWindow& window) : m_window(window), m_earlier(SetFrontEnd(this)) {}
    ~WindowFrontEnd() override { SetFrontEnd(m_earlier); }

    void print(const CString& text) override;
    void messageBox(const CString& text, const CString& caption) override;
    bool confirm(const CString& question) override;
    CStringArray chooseFiles(const FileRequest& request) override;
    void showWorkbook(const std::filesystem::path& path) override;
    void showProgress(const CString& label, int percent) override;
    void hideProgress() override;
    void setTitle(const CString& title) override;
    void screenshot(const std::filesystem::path& path) override;
    void viewChanged() override;
    void documentChanged() override;
    void regenerate() override;

private:
    // Not owned: the window must outlive this object.
    MainWindow& m_window;
    FrontEnd* m_earlier;
    // Runs from the last progress step shown; invalid until there has been one.
    QElapsedTimer m_sinceProgress;
};
