// The base of the module's dialogs. A dialog is built from the template with its number in resources/dialogs/, and is
// worked by the user or by the @dialog lines of a script; the derived class cannot tell which.
//
//     CSizeDlg::CSizeDlg() : CDialog(485) { OnClick(119, [this] { EndDialog(IDOK); }); }
//     void CSizeDlg::DoDataExchange(CDataExchange& exchange) { exchange.Number(201, m_Width); }
//     ...
//     if (CSizeDlg dialog; dialog.DoModal() == IDOK)
//
// Templates are found wherever a dialog is opened from, so there is no resource handle to switch. A dialog belongs to
// the dialog that is open when it opens, or else to the drawing window.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/DataExchange.h"

#include <functional>
#include <map>
#include <memory>

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

class DialogWindow;

class CDialog {
public:
    explicit CDialog(int templateId = 0);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog until EndDialog, and gives that result. An Error thrown by a handler closes it and passes on.
    int DoModal();

    // Opens it modeless and hidden. It stays until DestroyWindow, or until the object goes.
    void Create(int templateId);
    void DestroyWindow();
    // Never takes the keyboard focus from the drawing.
    void ShowWindow(bool show);
    bool IsWindowVisible() const;

    // Controls to variables (save), or variables to controls. False when an entry was refused.
    bool UpdateData(bool save = true);

    // The rest is for an open dialog. An id that the template lacks throws Error.
    CControl GetDlgItem(int id) const;
    CComboBox GetComboBox(int id) const;
    // Without the frame, in pixels from the top left corner of the drawing area.
    CRect GetWindowRect() const;
    void MoveWindow(const CRect& place);
    // A change of size alone: a dialog that has not been placed still opens in the middle of the drawing window.
    void Resize(int width, int height);

    // Calls OnTimer for as long as the dialog is open, but only while there is a window to look at.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);

protected:
    // Once the controls exist, before they show. Shows the variables.
    virtual void OnInitDialog();
    virtual void DoDataExchange(CDataExchange&) {}
    // Takes the values and, when they are accepted, ends with IDOK.
    virtual void OnOK();
    // Also Esc and the close box. Ends with IDCANCEL.
    virtual void OnCancel();
    virtual void OnTimer(int /*id*/) {}
    // Whether a modeless dialog may take the keyboard from the command line when the user clicks in it.
    virtual bool OnKeepFocus() const { return false; }

    // Handlers by control id, usually set in the constructor: a button, check box or radio button was clicked; the
    // text of an edit box or the choice of a combo box was changed.
    void OnClick(int id, std::function<void()> handler) { m_handlers[id] = std::move(handler); }
    void OnChange(int id, std::function<void()> handler) { m_handlers[id] = std::move(handler); }

    // A modeless dialog only hides, so that its values can still be read.
    void EndDialog(int result);

private:
    friend class CDataExchange;
    friend class DialogWindow;

    DialogWindow& Window() const;
    void Dispatch(int id);

    int m_templateId;
    std::map<int, std::function<void()>> m_handlers;
    std::unique_ptr<DialogWindow> m_window;
};

// A modal dialog that can step aside while the user picks something in the drawing.
class CAcUiDialog : public CDialog {
public:
    using CDialog::CDialog;

protected:
    // Hides this dialog and those below it, so that a handler can prompt.
    void BeginEditorCommand();
    // Brings them back.
    void CompleteEditorCommand();
};
