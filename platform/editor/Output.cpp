/*
 * Passes what commands print, ask and show to the front end that is set, or to a console when
 * there is none. Progress meters form a stack linked through a shared pointer to the innermost
 * one, and only that one draws.
 */
#include "platform/editor/Output.h"

#include "platform/editor/ConsoleFrontEnd.h"
#include "platform/system/Files.h"

namespace {

FrontEnd* g_frontEnd = nullptr;
ProgressMeter* g_meter = nullptr;

} // namespace

FrontEnd* SetFrontEnd(FrontEnd* frontEnd)
{
    // The previous front end is returned, so a caller can put it back later.
    return std::exchange(g_frontEnd, frontEnd);
}

FrontEnd& CurrentFrontEnd()
{
    static ConsoleFrontEnd console;
    return g_frontEnd ? *g_frontEnd : console;
}

void acutPrintf(const CString& text)
{
    CurrentFrontEnd().print(text);
}

void AfxMessageBox(const CString& text, const CString& caption)
{
    CurrentFrontEnd().messageBox(text, caption);
}

CStringArray acedGetFiles(const FileRequest& request)
{
    return CurrentFrontEnd().chooseFiles(request);
}

void ShowWorkbookFile(const std::filesystem::path& path)
{
    acutPrintf(L"\n" + ToText(path));
    CurrentFrontEnd().showWorkbook(path);
}

void SetMainWindowTitle(const CString& title)
{
    CurrentFrontEnd().setTitle(title);
}

ProgressMeter::ProgressMeter(CString label, int position)
    : m_label(std::move(label)), m_position(position), m_outer(std::exchange(g_meter, this))
{
    CurrentFrontEnd().showProgress(m_label, m_position);
}

ProgressMeter::~ProgressMeter()
{
    // Meters must go in the reverse order of their making, since the outer one is put back without
    // a check.
    g_meter = m_outer;
    if (m_outer)
        CurrentFrontEnd().showProgress(m_outer->m_label, m_outer->m_position);
    else
        CurrentFrontEnd().hideProgress();
}

void ProgressMeter::setPosition(int percent)
{
    percent = std::clamp(percent, 0, 100);
    // The position is stored even while covered, so the outer meter reappears up to date.
    if (std::exchange(m_position, percent) != percent && g_meter == this)
        CurrentFrontEnd().showProgress(m_label, m_position);
}

void ProgressMeter::setPosition(int from, int to, std::size_t done, std::size_t total)
{
    // A total of 0 counts as finished. From 20 to 60, with 1 of 4 done, gives 30.
    const double share = done < total ? static_cast<double>(done) / static_cast<double>(total) : 1;
    setPosition(from + static_cast<int>((to - from) * share));
}
