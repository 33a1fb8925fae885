#include "frame/ArcDlg.h"

#include "cadutil/TextUtil.h"
#include "model/Catalogues.h"
#include "platform/editor/Output.h"

namespace {

constexpr int kHeightLabel = 251, kHeightEdit = 201, kPickHeight = 314;
constexpr int kRadiusGroup = 250, kByOuterRadius = 666, kByInnerRadius = 388, kByArchHeight = 102;
constexpr int kOuterRadiusEdit = 775, kInnerRadiusEdit = 206, kArchHeightEdit = 207;
constexpr int kPickOuterRadius = 783, kPickInnerRadius = 784, kPickArchHeight = 785;
constexpr int kViewGroup = 772, kTopView = 774, kFrontView = 434, kCounterClockwise = 290;
constexpr int kOuterArcButton = 889, kInnerArcButton = 890;
constexpr int kPlainKind = 776, kConicalKind = 104;

constexpr struct {
    int button, shapeType;
} kKinds[] = {{kPlainKind, 4}, {105, 22}, {kConicalKind, 23}, {103, 5}, {310, 6}};

constexpr double kGreatestHeight = 10000;

struct Entries {
    double height = 0, outerRadius = 0, innerRadius = 0, archHeight = 0;
    int isFrontView = 0, isCounterClockwise = 0;
    // Outer radius, inner radius or arch height; each mode starts with the one that it was last left with.
    int radiusType = 0, arcModeRadiusType = 0, generalModeRadiusType = 2;
} g_entries;

} // namespace

CArcDlg::CArcDlg() : CAcUiDialog(IDD)
{
    for (const int view : {kTopView, kFrontView}) {
        OnClick(view, [this, view] {
            EnableForView(view == kFrontView);
            GetDlgItem(kInnerRadiusEdit).SetReadOnly(view == kTopView);
        });
    }
    OnClick(kConicalKind, [this] {
        for (const int radiusType : {kByOuterRadius, kByInnerRadius, kByArchHeight})
            GetDlgItem(radiusType).EnableWindow(true);
    });
    OnClick(kPickOuterRadius, [this] { PickValue(g_entries.outerRadius); });
    OnClick(kPickInnerRadius, [this] { PickValue(g_entries.innerRadius); });
    OnClick(kPickArchHeight, [this] { PickValue(g_entries.archHeight); });
    OnClick(kPickHeight, [this] { PickValue(g_entries.height); });
    OnClick(kOuterArcButton, [this] { NumberByDimensions(kOuterArc); });
    OnClick(kInnerArcButton, [this] { NumberByDimensions(kInnerArc); });
}

double CArcDlg::PlateHeight()
{
    return g_entries.height;
}

void CArcDlg::OnInitDialog()
{
    m_Result = kByOutlines;
    g_entries.radiusType = LastRadiusType();
    if (m_Mode == kArcMode) {
        GetDlgItem(kHeightLabel).SetWindowText(L"弧板高度");
        GetDlgItem(kRadiusGroup).SetWindowText(L"弧板半径类型");
        EnableForView(g_entries.isFrontView);
    } else {
        CutToGeneralPart();
    }
    CAcUiDialog::OnInitDialog();
    NameKinds();
}

void CArcDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Number(kHeightEdit, g_entries.height, 0.0, kGreatestHeight);
    exchange.Radio(kByOuterRadius, g_entries.radiusType);
    exchange.Check(kCounterClockwise, g_entries.isCounterClockwise);
    exchange.Number(kOuterRadiusEdit, g_entries.outerRadius);
    exchange.Number(kInnerRadiusEdit, g_entries.innerRadius);
    exchange.Number(kArchHeightEdit, g_entries.archHeight);
    exchange.Radio(kTopView, g_entries.isFrontView);
}

void CArcDlg::OnOK()
{
    if (!TakeEntries())
        return;
    if (m_Mode == kArcMode && g_entries.isFrontView && g_entries.outerRadius < 1)
        return AfxMessageBox(L"弧板半径不能为0");
    LastRadiusType() = g_entries.radiusType;
    EndDialog(IDOK);
}

void CArcDlg::CutToGeneralPart()
{
    GetDlgItem(kOuterArcButton).ShowWindow(false);
    GetDlgItem(kInnerArcButton).ShowWindow(false);
    Resize(GetWindowRect().Width(), GetDlgItem(kViewGroup).GetWindowRect().top);
}

void CArcDlg::NameKinds()
{
    for (const auto [button, shapeType] : kKinds) {
        if (CProcessStateRecord kind; g_StateRecList.FindByShapeType(shapeType, kind))
            GetDlgItem(button).SetWindowText(kind.Name);
        else if (button != kPlainKind)
            GetDlgItem(button).EnableWindow(false);
    }
}

// A plan shows the radius but not the height, and an elevation the height but not the radius.
void CArcDlg::EnableForView(bool isFrontView)
{
    GetDlgItem(kOuterRadiusEdit).SetReadOnly(!isFrontView);
    GetDlgItem(kHeightEdit).SetReadOnly(isFrontView);
    GetDlgItem(kCounterClockwise).EnableWindow(!isFrontView);
    GetDlgItem(kByArchHeight).EnableWindow(!isFrontView);
}

void CArcDlg::PickValue(double& value)
{
    if (!UpdateData())
        return;
    BeginEditorCommand();
    CTextUtil::PickDimValue(value);
    UpdateData(false);
    CompleteEditorCommand();
}

bool CArcDlg::TakeEntries()
{
    if (!UpdateData())
        return false;
    if (g_entries.height >= 1 || (m_Mode == kArcMode && g_entries.isFrontView))
        return true;
    AfxMessageBox(m_Mode == kArcMode ? L"弧板高度不能为0" : L"线条宽度/高度不能为0");
    return false;
}

void CArcDlg::NumberByDimensions(Result side)
{
    if (!TakeEntries())
        return;
    m_Result = side;
    EndDialog(IDOK);
}

int& CArcDlg::LastRadiusType() const
{
    return m_Mode == kArcMode ? g_entries.arcModeRadiusType : g_entries.generalModeRadiusType;
}
