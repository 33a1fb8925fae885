#include "frame/CreateWkProcCurveDlg.h"

#include "cadutil/LayerUtil.h"
#include "platform/database/Curve.h"
#include "platform/database/Open.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "workproc/WkProcUtil.h"

namespace {

constexpr int kLinetypeText = 599;
constexpr int kPickButton = 604;
constexpr int kOffsetEdit = 735;
constexpr int kOneSideButton = 939;
constexpr int kLargestOffset = 1000;

// No curve takes an empty linetype or a scale of 0, so until a line has been picked a parallel keeps its source's.
CWkProcCurveSet g_remembered{.LineTypeScale = 0, .Offset = 30};

void RememberLookOf(const AcDbCurve& curve)
{
    GetEntityLineType(&curve, g_remembered.LineTypeName);
    g_remembered.LineTypeScale = curve.linetypeScale();
    g_remembered.LineWeight = curve.lineWeight();
    g_remembered.Color = curve.color().isByLayer() ? CLayerUtil::GetLayerColor(curve.layerId()) : curve.color();
}

} // namespace

CCreateWkProcCurveDlg::CCreateWkProcCurveDlg() : CAcUiDialog(102)
{
    OnClick(kPickButton, [this] { PickReferenceLine(); });
}

void CCreateWkProcCurveDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Number(kOffsetEdit, g_remembered.Offset, 1, kLargestOffset);
    exchange.Radio(kOneSideButton, g_remembered.Side);
    exchange.Text(kLinetypeText, g_remembered.LineTypeName);
}

void CCreateWkProcCurveDlg::OnOK()
{
    if (!UpdateData())
        return;
    m_settings = g_remembered;
    EndDialog(IDOK);
}

void CCreateWkProcCurveDlg::PickReferenceLine()
{
    BeginEditorCommand();
    const SelectionSet lines = acedSSGetSingle(L"选择参考工序线(LINE,LWPOLYLINE)<退出>：", {{0, L"LINE,LWPOLYLINE"}});
    if (!lines) {
        acutPrintf(L"\n没有选择对象");
    } else {
        if (lines.length() > 1)
            acutPrintf(L"\n选择了多条直线");
        else if (const auto line = OpenForRead<AcDbCurve>(lines[0]))
            RememberLookOf(*line);
        UpdateData(false);
    }
    CompleteEditorCommand();
}
