// Handles on the controls of an open dialog. They are small values that CDialog gives out, valid until it closes.
// What a dialog does to its own controls never runs its handlers; only what the user does.
#pragma once

#include "platform/system/String.h"
#include "platform/ui/Rect.h"

class QWidget;

class CControl {
public:
    explicit CControl(QWidget& widget) : m_widget(&widget) {}

    // The text of an edit box, the chosen entry of a combo box, the caption of anything else.
    CString GetWindowText() const;
    void SetWindowText(const CString& text);

    void EnableWindow(bool enable);
    void ShowWindow(bool show);
    // Edit boxes only.
    void SetReadOnly(bool readOnly);

    // Check boxes and radio buttons only.
    bool GetCheck() const;
    void SetCheck(bool checked);

    // In pixels from the top left corner of the dialog.
    CRect GetWindowRect() const;
    void MoveWindow(const CRect& place);

protected:
    QWidget* m_widget;
};

// A drop-down list. Entries keep the order in which they were added, and none is chosen until one is set.
class CComboBox : public CControl {
public:
    using CControl::CControl;

    void ResetContent();
    void AddString(const CString& entry);
    int GetCount() const;
    // -1 stands for none, and an index outside the list chooses none.
    int GetCurSel() const;
    void SetCurSel(int index);
};
