// The strip that shows the running totals while a counting rectangle is dragged over products.
#pragma once

#include "frame/ModelessDialog.h"

class CNoteTipDlg : public CModelessDialog {
public:
    static constexpr int IDD = 105;

    // Replaces the whole text, and shows it when the window exists.
    void SetTipText(const CString& text)
    {
        m_tipText = text;
        UpdateData(false);
    }

protected:
    void OnInitDialog() override
    {
        CModelessDialog::OnInitDialog();
        SetTipText({});
    }
    void DoDataExchange(CDataExchange& exchange) override { exchange.Text(kTipField, m_tipText); }

private:
    static constexpr int kTipField = 426;

    CString m_tipText;
};
