// Asks whether overlapping curves of different linetypes are both to stay. The answer is remembered for as long as the
// module is loaded.
#pragma once

#include "platform/ui/Dialog.h"

class CRemoveDupDlg : public CDialog {
public:
    CRemoveDupDlg() : CDialog(483) {}

    static bool SameLinetypeOnly() { return m_sameLinetypeOnly != 0; }

protected:
    void DoDataExchange(CDataExchange& exchange) override { exchange.Check(kSameLinetypeBox, m_sameLinetypeOnly); }

private:
    static constexpr int kSameLinetypeBox = 290;

    static inline int m_sameLinetypeOnly = 1;
};
