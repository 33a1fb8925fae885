// Offers the drawing's dimension styles while outlines are being dimensioned. The choice is remembered for as long as
// the module is loaded.
#pragma once

#include "frame/ModelessDialog.h"

class CAutoDimDlg : public CModelessDialog {
public:
    static constexpr int IDD = 103;

    // Reads the dialog, and remembers what it holds.
    CString ChosenStyle();

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
};
