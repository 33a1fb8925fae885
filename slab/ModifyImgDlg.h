#pragma once

#include "platform/ui/Dialog.h"

// Asks how nested pieces are to be changed. Each button ends it with IDOK.
class CModifyImgDlg : public CDialog {
public:
    static constexpr int IDD = 107;
    // The fixed turns are by 45, -45, 90, -90 and 180 degrees.
    enum Choice { kMove = 0, kFirstFixedTurn = 1, kTurnFreely = 6 };

    CModifyImgDlg() : CDialog(IDD)
    {
        constexpr int kFirstButton = 111;
        for (int choice = kMove; choice <= kTurnFreely; ++choice) {
            OnClick(kFirstButton + choice, [this, choice] {
                m_Choice = choice;
                EndDialog(IDOK);
            });
        }
    }

    int m_Choice = kMove;
};
