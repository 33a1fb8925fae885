#include "frame/QuillmarkDlg.h"

#include "frame/ProductSetDlg.h"

namespace {

constexpr int kTemplate = 202;

enum Control {
    kStartNumber = 216,
    kNumberButton = 217,
    kPrefix = 219,
    kPostfix = 225,
    kPosition = 226,
    kSortMode = 227,
    kAngle = 294,
    kColor = 322,
    kProductsButton = 953,
};

// By layer, then the colour indexes 1 to 7.
constexpr const wchar_t* kColorNames[] = {L"随层", L"红色", L"黄色", L"绿色", L"青色", L"蓝色", L"紫色", L"白色"};

} // namespace

CQuillmarkDlg::CQuillmarkDlg() : CAcUiDialog(kTemplate)
{
    OnClick(kNumberButton, [this] { OnOK(); });
    OnClick(kProductsButton, [] { CProductSetDlg().DoModal(); });
}

void CQuillmarkDlg::OnInitDialog()
{
    for (const wchar_t* name : kSortModeNames)
        GetComboBox(kSortMode).AddString(name);
    for (const wchar_t* name : kColorNames)
        GetComboBox(kColor).AddString(name);
    CAcUiDialog::OnInitDialog();
}

void CQuillmarkDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Number(kStartNumber, m_CodeIndex);
    exchange.Text(kPosition, m_Position);
    exchange.Number(kAngle, m_DwgRotation);
    exchange.Index(kSortMode, m_SortMode);
    exchange.Text(kPrefix, m_CodePrefix);
    exchange.Text(kPostfix, m_CodePostfix);
}
