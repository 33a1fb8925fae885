// The module's own form for the numbering settings. It keeps what is entered in its members and writes no settings:
// those come from the host.
#pragma once

#include "platform/ui/Dialog.h"

// By SortMode.
inline constexpr const wchar_t* kSortModeNames[] = {L"左→右,下→上", L"右→左,下→上", L"左→右,上→下", L"右→左,上→下",
                                                    L"下→上,左→右", L"下→上,右→左", L"上→下,左→右", L"上→下,右→左"};

class CQuillmarkDlg : public CAcUiDialog {
public:
    CQuillmarkDlg();

    int m_CodeIndex = 1;
    CString m_Position;
    double m_DwgRotation = 0;
    int m_SortMode = 0;
    CString m_CodePrefix;
    CString m_CodePostfix;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
};
