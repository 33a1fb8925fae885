// Picks a product's kind, material and surface from the catalogues. The kinds can be narrowed by name or pinyin.
#pragma once

#include "model/Catalogues.h"
#include "platform/ui/Dialog.h"

class CProductSetDlg : public CAcUiDialog {
public:
    // The record to choose at first.
    struct Keys {
        CString name, code;
    };

    CProductSetDlg();

    // Into the lists that show.
    int m_MaterialIndex = 0, m_KindIndex = 0, m_SurfaceIndex = 0;
    CMatCategoryRecordList m_Materials;
    CProcessStateRecordList m_Kinds;
    CSurfaceRecordList m_Surfaces;
    Keys m_KindKeys, m_MaterialKeys, m_SurfaceKeys;
    CString m_KindFilter, m_MaterialFilter, m_SurfaceFilter;
    int m_Thickness = 20;
    CString m_ProductName;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;

private:
    int FillKinds(const CString& filter);
    void OnKindFilterChanged();
    void PickProductName();
};
