/*
 * Carries the editor's requests to the main window and brings the user's answers back. Texts,
 * progress, title and view changes are passed on to the window or its parts, while questions and
 * file choices open a modal dialog and return once it is closed. Document changes go through
 * regenerate and viewChanged, so both effects are defined in one place.
 */
#include "host/window/WindowFrontEnd.h"

#include "host/window/Dialogs.h"
#include "host/window/MainWindow.h"
#include "platform/editor/Document.h"
#include "platform/system/Files.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Toolkit.h"

#include <QtWidgets>

namespace {

// Showing every per cent would take longer than most work.
constexpr int kProgressMilliseconds = 50;

} // namespace

void WindowFrontEnd::print(const CString& text)
{
    m_window.commandLine().print(text);
}

void WindowFrontEnd::messageBox(const CString& text, const CString& caption)
{
    print(text);
    m_window.refresh();
    QWidget* dialog = QApplication::activeModalWidget();
    // The box is parented to the open modal dialog, if any, so that it belongs to what the user is
    // working in. The caption alone selects the warning icon.
    Ask(dialog ? *dialog : m_window, caption == L"错误" ? QMessageBox::Warning : QMessageBox::Information,
        ToQt(caption), ToQt(text.Trimmed()), {"确定"});
}

bool WindowFrontEnd::confirm(const CString& question)
{
    // Index 0 is the first answer, 是. Esc counts as the last one, 否, and so gives false.
    return Ask(m_window, QMessageBox::Question, "提示", ToQt(question), {"是", "否"}) == 0;
}

CStringArray WindowFrontEnd::chooseFiles(const FileRequest& request)
{
    // Cameras write their endings in capitals.
    const QString patterns = ToQt(request.pattern).replace(';', ' ');
    // A pattern of *.jpg;*.png gives "(*.jpg *.png *.JPG *.PNG)" here. Whatever the description
    // has from its first bracket on is dropped, so the patterns are not listed twice.
    const QString filter =
        ToQt(request.description).section('(', 0, 0) + " (" + patterns + ' ' + patterns.toUpper() + ')';
    QFileDialog dialog(&m_window, ToQt(request.title), QFileInfo(ToQt(CurrentDocument().fileName())).path(), filter);
    dialog.setViewMode(QFileDialog::List);
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    CStringArray files;
    if (RunDialog(dialog)) {
        for (const QString& file : dialog.selectedFiles())
            files.Add(FromQt(file));
    }
    return files;
}

void WindowFrontEnd::showWorkbook(const std::filesystem::path& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(ToText(std::filesystem::absolute(path))))))
        print(L"没有找到能打开工作簿的程序，请自行打开上面的文件。");
}

void WindowFrontEnd::showProgress(const CString& label, int percent)
{
    // The first call passes because the timer is not yet valid. After a shown step, calls are
    // dropped for 50 ms, so a step at 30 ms is skipped and one at 60 ms is shown.
    if (m_sinceProgress.isValid() && !m_sinceProgress.hasExpired(kProgressMilliseconds))
        return;
    m_window.showProgress(label, percent);
    m_sinceProgress.start();
}

void WindowFrontEnd::hideProgress()
{
    m_window.hideProgress();
}

void WindowFrontEnd::setTitle(const CString& title)
{
    m_window.setProgramTitle(title);
}

void WindowFrontEnd::screenshot(const std::filesystem::path& path)
{
    m_window.refresh();
    SaveScreenshot(path);
}

void WindowFrontEnd::viewChanged()
{
    m_window.view().viewChanged();
}

void WindowFrontEnd::documentChanged()
{
    regenerate();
    viewChanged();
}

void WindowFrontEnd::regenerate()
{
    m_window.view().drawingChanged();
}
