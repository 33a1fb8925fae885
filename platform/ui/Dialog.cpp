/*
 * A dialog's window exists from DoModal or Create until DestroyWindow, and m_window owns it. Calls
 * that need it go through Window(), which throws Error when there is none, whereas IsWindowVisible
 * and UpdateData then return false. Actions of the user or a script arrive in Dispatch, which
 * turns them into handler calls.
 */
#include "platform/ui/Dialog.h"

#include "platform/system/Error.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/Toolkit.h"

CDialog::CDialog(int templateId) : m_templateId(templateId) {}

// Defined here because unique_ptr needs the complete DialogWindow to delete it, and the header
// only declares it.
CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    // A scope guard, not an owner: its deleter destroys the window, never the dialog. It is set up
    // first, so that an exception from the template, OnInitDialog or a handler also closes the
    // window.
    const std::unique_ptr<CDialog, void (*)(CDialog*)> closer(this, [](CDialog* dialog) { dialog->DestroyWindow(); });
    m_window = std::make_unique<DialogWindow>(*this, LoadDialogTemplate(m_templateId), true);
    // If this already calls EndDialog, runModal returns that result without showing the window.
    OnInitDialog();
    return m_window->runModal();
}

void CDialog::Create(int templateId)
{
    m_templateId = templateId;
    m_window = std::make_unique<DialogWindow>(*this, LoadDialogTemplate(templateId), false);
    OnInitDialog();
}

void CDialog::DestroyWindow()
{
    m_window.reset();
}

void CDialog::ShowWindow(bool show)
{
    Window().show(show);
}

bool CDialog::IsWindowVisible() const
{
    return m_window && m_window->isShown();
}

bool CDialog::UpdateData(bool save)
{
    if (!m_window)
        return false;
    CDataExchange exchange(*this, save);
    DoDataExchange(exchange);
    return exchange.Succeeded();
}

CControl CDialog::GetDlgItem(int id) const
{
    return CControl(Window().control(id));
}

CComboBox CDialog::GetComboBox(int id) const
{
    return CComboBox(Window().control(id));
}

CRect CDialog::GetWindowRect() const
{
    return Window().place();
}

void CDialog::MoveWindow(const CRect& place)
{
    Window().move(place);
}

void CDialog::Resize(int width, int height)
{
    Window().widget().setFixedSize(width, height);
}

void CDialog::SetTimer(int id, int milliseconds)
{
    Window().startTimer(id, milliseconds);
}

void CDialog::KillTimer(int id)
{
    Window().stopTimer(id);
}

void CDialog::OnInitDialog()
{
    UpdateData(false);
}

void CDialog::OnOK()
{
    // A refused entry leaves the dialog open, so that the user can correct it.
    if (UpdateData())
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    Window().end(result);
}

DialogWindow& CDialog::Window() const
{
    if (!m_window)
        throw Error(Format(L"对话框 %d 没有打开", m_templateId));
    return *m_window;
}

void CDialog::Dispatch(int id)
{
    // A handler registered for IDOK or IDCANCEL replaces OnOK or OnCancel, so it must call
    // EndDialog itself if the dialog is to close. Other ids without a handler are ignored.
    if (const auto handler = m_handlers.find(id); handler != m_handlers.end())
        handler->second();
    else if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CAcUiDialog::BeginEditorCommand()
{
    DialogWindow::hideAllForEditor(true);
}

void CAcUiDialog::CompleteEditorCommand()
{
    DialogWindow::hideAllForEditor(false);
}
