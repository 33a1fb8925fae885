#include "frame/ProductSetDlg.h"

#include "cadutil/TextUtil.h"
#include "model/CatalogueCombos.h"

#include <algorithm>

namespace {

constexpr int kTemplate = 475;

enum Control {
    kMaterialFilter = 207,
    kKindFilter = 208,
    kSurfaceFilter = 209,
    kMaterial = 215,
    kKind = 220,
    kSurface = 221,
    kThickness = 229,
    kPickNameButton = 318,
    kProductName = 905,
    kAddButton = 916,
};

} // namespace

CProductSetDlg::CProductSetDlg() : CAcUiDialog(kTemplate)
{
    OnChange(kKindFilter, [this] { OnKindFilterChanged(); });
    OnClick(kPickNameButton, [this] { PickProductName(); });
    OnClick(kAddButton, [this] { UpdateData(); });
}

void CProductSetDlg::OnInitDialog()
{
    g_MatRecList.FindByPY({}, m_Materials, 0);
    g_SurfaceRecList.FindByPY({}, m_Surfaces);
    const int material =
        FillMatCategoryCombo(GetComboBox(kMaterial), m_Materials, m_MaterialKeys.name, m_MaterialKeys.code);
    const int surface = FillSurfaceCombo(GetComboBox(kSurface), m_Surfaces, m_SurfaceKeys.name, m_SurfaceKeys.code);
    m_KindIndex = std::max(FillKinds({}), 0);
    m_MaterialIndex = std::max(material, 0);
    m_SurfaceIndex = std::max(surface, 0);
    CAcUiDialog::OnInitDialog();
}

void CProductSetDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Index(kMaterial, m_MaterialIndex);
    exchange.Index(kKind, m_KindIndex);
    exchange.Index(kSurface, m_SurfaceIndex);
    exchange.Text(kKindFilter, m_KindFilter);
    exchange.Text(kMaterialFilter, m_MaterialFilter);
    exchange.Text(kSurfaceFilter, m_SurfaceFilter);
    exchange.Number(kThickness, m_Thickness);
    exchange.Text(kProductName, m_ProductName);
}

int CProductSetDlg::FillKinds(const CString& filter)
{
    g_StateRecList.FindByPY(filter, m_Kinds);
    return FillStateCombo(GetComboBox(kKind), m_Kinds, m_KindKeys.name, m_KindKeys.code);
}

void CProductSetDlg::OnKindFilterChanged()
{
    const CString before = m_KindFilter;
    UpdateData();
    if (m_KindFilter.EqualsNoCase(before))
        return;
    m_KindFilter = m_KindFilter.Upper();
    GetDlgItem(kKindFilter).SetWindowText(m_KindFilter);
    FillKinds(m_KindFilter);
    GetComboBox(kKind).SetCurSel(0);
    m_KindIndex = GetComboBox(kKind).GetCurSel();
}

void CProductSetDlg::PickProductName()
{
    if (!UpdateData())
        return;
    BeginEditorCommand();
    CTextUtil::PickTextStr(m_ProductName);
    UpdateData(false);
    CompleteEditorCommand();
}
