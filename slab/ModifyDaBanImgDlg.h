#pragma once

#include "slab/ModifyDaBanSizeDlg.h"

// Asks how slab photographs are to be adjusted. Each button ends it with IDOK.
class CModifyDaBanImgDlg : public CDialog {
public:
    static constexpr int IDD = 484;
    enum Choice { kNone = -1, kStraighten, kClip, kTrueSize };

    CModifyDaBanImgDlg() : CDialog(IDD)
    {
        constexpr int kFirstButton = 117;
        for (const Choice choice : {kStraighten, kClip, kTrueSize})
            OnClick(kFirstButton + choice, [this, choice] { Choose(choice); });
    }

    Choice m_Choice = kNone;
    // For kTrueSize. They stay 0 when the user gives no size.
    double m_Width = 0;
    double m_Height = 0;
    // What the size dialog shows at first: the size that the slab records.
    double m_SlabWidth = 0;
    double m_SlabHeight = 0;

private:
    void Choose(Choice choice)
    {
        m_Choice = choice;
        CModifyDaBanSizeDlg size;
        size.m_Width = m_SlabWidth;
        size.m_Height = m_SlabHeight;
        if (choice == kTrueSize && size.DoModal() == IDOK) {
            m_Width = size.m_Width;
            m_Height = size.m_Height;
        }
        EndDialog(IDOK);
    }
};
