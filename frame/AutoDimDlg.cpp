#include "frame/AutoDimDlg.h"

#include "base/SysVar.h"
#include "cadutil/DimUtil.h"

namespace {

constexpr int kStyleList = 355;
constexpr int kOffsetEdit = 534;
constexpr double kLargestOffset = 30000;

CString g_styleName;
double g_offset = 60;

int LastIndexOf(const CStringArray& names, const CString& wanted)
{
    int index = names.GetSize() - 1;
    while (index >= 0 && !names[index].EqualsNoCase(wanted))
        --index;
    return index;
}

} // namespace

CString CAutoDimDlg::ChosenStyle()
{
    UpdateData();
    return g_styleName;
}

void CAutoDimDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    CStringArray names;
    CDimUtil::GetAllDimStyleName(names);
    CComboBox list = GetComboBox(kStyleList);
    for (const CString& name : names)
        list.AddString(name);

    CString current;
    GetSysVarString(L"DIMSTYLE", current);
    const int remembered = LastIndexOf(names, g_styleName);
    list.SetCurSel(remembered >= 0 ? remembered : std::max(LastIndexOf(names, current), 0));
}

void CAutoDimDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(kStyleList, g_styleName);
    exchange.Number(kOffsetEdit, g_offset, 0, kLargestOffset);
}
