#pragma once

#include "platform/ui/Dialog.h"

// Asks for the true size of a slab.
class CModifyDaBanSizeDlg : public CDialog {
public:
    static constexpr int IDD = 485;

    CModifyDaBanSizeDlg() : CDialog(IDD) {}

    double m_Width = 0;
    double m_Height = 0;

protected:
    void DoDataExchange(CDataExchange& exchange) override
    {
        constexpr int kWidthEdit = 201, kHeightEdit = 202;
        exchange.Number(kWidthEdit, m_Width);
        exchange.Number(kHeightEdit, m_Height);
    }
};
