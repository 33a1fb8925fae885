/*
 * Opens the drawing window in one of two ways. RunWindow builds it at once and lets the command
 * loop read from its input until that ends. ScriptFrontEnd prints to the console and builds a
 * window only when its registered preparer is called, then fills it with the texts kept so far.
 */
#include "host/window/Window.h"

#include "host/window/MainWindow.h"
#include "host/window/WindowFrontEnd.h"
#include "platform/editor/Editor.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Toolkit.h"

#include <QScreen>
#include <QSettings>

namespace {

// More than the command line has room for.
constexpr std::size_t kTextsKept = 20;

} // namespace

bool ConnectToDisplay(void (*onFailure)())
{
    return StartToolkitOnDisplay(onFailure);
}

void RunWindow()
{
    // What the file dialogs remember.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ToQt(ToText(DataFolder())));
    MainWindow window;
    // Declared after the window, so it is destroyed first and the earlier front end is back before
    // the window goes.
    const WindowFrontEnd frontEnd(window);
    window.resize(window.size().boundedTo(window.screen()->availableSize()));
    window.show();
    window.activateWindow();
    RunCommandLoop(window.input());
}

ScriptFrontEnd::ScriptFrontEnd() : m_earlier(SetFrontEnd(this))
{
    // The callback holds this object's address, so the destructor has to withdraw it.
    SetWindowPreparer([this] { prepareWindow(); });
}

ScriptFrontEnd::~ScriptFrontEnd()
{
    SetWindowPreparer(nullptr);
    SetFrontEnd(m_earlier);
}

void ScriptFrontEnd::print(const CString& text)
{
    ConsoleFrontEnd::print(text);
    m_lastTexts.push_back(text);
    if (m_lastTexts.size() > kTextsKept)
        m_lastTexts.pop_front();
}

void ScriptFrontEnd::screenshot(const std::filesystem::path& path)
{
    SaveScreenshot(path);
}

void ScriptFrontEnd::prepareWindow()
{
    if (!m_window)
        m_window = std::make_unique<MainWindow>();
    // The exchange leaves the store empty, so a later call prints only what has come since.
    for (const CString& text : std::exchange(m_lastTexts, {}))
        m_window->commandLine().print(text);
    m_window->setProgramTitle(m_title);
    m_window->view().drawingChanged();
    m_window->view().viewChanged();
    m_window->show();
    m_window->refresh();
}
