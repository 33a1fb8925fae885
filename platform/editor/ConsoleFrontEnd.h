// The front end of a script: UTF-8 lines on standard output, and the progress meter on standard error when that is a
// terminal. File dialogs are answered by the script. It has no window, so whoever has one overrides screenshot().
#pragma once

#include "platform/editor/FrontEnd.h"

#include <string_view>

class ConsoleFrontEnd : public FrontEnd {
public:
    // Every text gets whole lines: its leading line break is dropped, and one is added at its end.
    void print(const CString& text) override;
    void messageBox(const CString& text, const CString& caption) override;
    CStringArray chooseFiles(const FileRequest& request) override;
    void showProgress(const CString& label, int percent) override;
    void hideProgress() override;
    void screenshot(const std::filesystem::path& path) override;

protected:
    virtual void write(std::string_view lines);

private:
    bool m_meterShown = false;
};
