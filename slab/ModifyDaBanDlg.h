#pragma once

#include "model/DaBanInfo.h"
#include "platform/ui/Dialog.h"

// Edits the record of one slab. After IDOK the caller takes the six values back.
class CModifyDaBanDlg : public CDialog {
public:
    static constexpr int IDD = 109;

    CModifyDaBanDlg() : CDialog(IDD) {}

    // Before the dialog runs.
    void LoadDaBanInfo(const CDaBanInfo& slab);

    CDaBanInfo m_DaBanInfo; // as it was loaded
    CString m_Material;
    CString m_LiaoHao;
    CString m_BanHao; // holds the record's 片号, which users know as 板号
    double m_Width = 0;
    double m_Height = 0;
    double m_Thickness = 0;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
};
