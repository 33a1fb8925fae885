// How commands talk to the user, in the window and under a script alike.
#pragma once

#include "platform/editor/FrontEnd.h"

// A text without arguments is printed as it stands, "%" and all.
void acutPrintf(const CString& text);
template <class First, class... Rest>
void acutPrintf(std::wstring_view format, const First& first, const Rest&... rest)
{
    acutPrintf(Format(format, first, rest...));
}

void AfxMessageBox(const CString& text, const CString& caption = L"提示");

// The open-file dialog. Full paths; none when it is cancelled.
CStringArray acedGetFiles(const FileRequest& request);

// Prints the path of a workbook that has been written, on a line of its own; the window also opens it.
void ShowWorkbookFile(const std::filesystem::path& path);

void SetMainWindowTitle(const CString& title);

// The status bar's meter, from 0 to 100, for as long as this lives. An inner meter covers an outer one until it goes.
class ProgressMeter {
public:
    explicit ProgressMeter(CString label, int position = 0);
    ~ProgressMeter();
    ProgressMeter(const ProgressMeter&) = delete;
    ProgressMeter& operator=(const ProgressMeter&) = delete;

    // Cheap when nothing changes, so it may be called for every object.
    void setPosition(int percent);
    // The share `done` of `total` of the way between two positions.
    void setPosition(int from, int to, std::size_t done, std::size_t total);

private:
    CString m_label;
    int m_position;
    ProgressMeter* m_outer;
};
