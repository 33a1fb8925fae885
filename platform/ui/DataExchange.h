// Moves values between a dialog's controls and its variables. A dialog lists the pairs once, in DoDataExchange, and
// CDialog::UpdateData runs the list in either direction.
#pragma once

#include "platform/system/String.h"

class CDialog;

// The first entry that is no number, or lies outside its range, gets a message box and the keyboard focus. Its
// variable and those after it keep their values.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool save) : m_dialog(dialog), m_save(save) {}

    // An edit box, a static text, or the chosen entry of a combo box.
    void Text(int id, CString& value);
    void Number(int id, int& value);
    void Number(int id, double& value);
    // Both ends belong to the range.
    void Number(int id, int& value, int lowest, int highest);
    void Number(int id, double& value, double lowest, double highest);
    // 1 or 0.
    void Check(int id, int& value);
    // The place of the chosen button in the group that begins with firstId; -1 for none.
    void Radio(int firstId, int& value);
    // The index of the chosen entry of a combo box; -1 for none.
    void Index(int id, int& value);

    bool Succeeded() const { return !m_failed; }

private:
    template <class T>
    void ExchangeNumber(int id, T& value, T lowest, T highest);
    void Refuse(int id, const CString& message);

    CDialog& m_dialog;
    bool m_save;
    bool m_failed = false;
};
