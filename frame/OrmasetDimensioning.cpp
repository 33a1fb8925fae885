// COrmasetCommand: dimensions and frames.
#include "frame/OrmasetCommand.h"

#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "cadutil/TKUtil.h"
#include "frame/AutoDimDlg.h"
#include "frame/MultipleDim.h"
#include "platform/database/Arc.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "workproc/WkProcUtil.h"

namespace {

constexpr double kRowSpacing = 60;
constexpr double kShortestArc = 1;

// Process lines are drawn in a linetype, their own or their layer's, and are no part of an outline.
SelectionFilter OutlineFilter()
{
    const ResBuf types{0, L"LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE"};
    const CString brokenLayers = LinetypeLayersPattern();
    if (brokenLayers.IsEmpty())
        return {types, {6, L"ByLayer,ByBlock,Continuous"}};
    return {types,           {-4, L"<OR"},  {6, L"ByBlock,Continuous"}, {-4, L"<AND"},
            {6, L"ByLayer"}, {-4, L"<NOT"}, {8, brokenLayers},          {-4, L"NOT>"},
            {-4, L"AND>"},   {-4, L"OR>"}};
}

bool IsTinyArc(AcDbObjectId id)
{
    const auto* arc = Peek<AcDbArc>(id);
    return arc && arc->length() < kShortestArc;
}

// Copies outside the drawing, with polylines in their segments.
EntityList SegmentsOf(const AcDbObjectIdArray& curves)
{
    EntityList segments;
    for (const AcDbObjectId id : curves) {
        if (const auto* polyline = Peek<AcDbPolyline>(id))
            std::ranges::move(polyline->explode(), std::back_inserter(segments));
        else if (const auto* curve = Peek<AcDbCurve>(id))
            segments.push_back(curve->clone());
    }
    return segments;
}

// Keeps the process lines out of sight while it lasts.
class ProcessLinesHidden {
public:
    ProcessLinesHidden()
    {
        if (m_wereShown)
            CLayerUtil::OffLayer(kProcessLayer, true);
    }
    ~ProcessLinesHidden()
    {
        if (m_wereShown)
            CLayerUtil::OffLayer(kProcessLayer, false);
    }

private:
    const bool m_wereShown = !CLayerUtil::IsLayerOff(kProcessLayer);
};

SelectionSet SelectCurvesOfRow()
{
    const ProcessLinesHidden hidden;
    return acedSSGet(L" 请选择相关的曲线(LINE,LWPOLYLINE,ARC)<退出>：",
                     {{0, L"LINE,LWPOLYLINE,ARC"}, {-4, L"<NOT"}, {8, kProcessLayer}, {-4, L"NOT>"}});
}

CMultipleDim PreviewOf(const SelectionSet& curves)
{
    EntityList segments = SegmentsOf(curves.ids());
    CCADUtil::CurveRemoveDup(segments);
    AcGePoint3dArray ends;
    for (const auto& segment : segments) {
        ends.append(AcDbCurve::cast(segment.get())->startPoint());
        ends.append(AcDbCurve::cast(segment.get())->endPoint());
    }
    const AcDbExtents extents = CCADUtil::GetGeomExtents(segments);
    return {std::move(ends), extents.minPoint(), extents.maxPoint()};
}

} // namespace

void COrmasetCommand::AutoDim()
{
    CAutoDimDlg dialog;
    dialog.Create(CAutoDimDlg::IDD);
    dialog.ShowWindow(true);

    while (const SelectionSet outline =
               acedSSGet(L" 请选择要标注尺寸的曲线及相关填充(LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE,HATCH)<退出>：",
                         OutlineFilter())) {
        AcDbObjectIdArray curves = outline.ids();
        std::erase_if(curves, IsTinyArc);
        EntityList segments = SegmentsOf(curves);
        CDimUtil::AutoDistCurveArr(segments, CDimUtil::GetDimStyleId(dialog.ChosenStyle()), kRowSpacing, 0,
                                   CDimUtil::kEveryRadius);
    }
}

void COrmasetCommand::QuickDim()
{
    CWkProcUtil::ModifyLineTypeLayer();
    const SelectionSet curves = SelectCurvesOfRow();
    if (!curves) {
        acutPrintf(L"\n没有选择曲线");
        return;
    }

    CMultipleDim preview = PreviewOf(curves);
    CDragMultipleDimJig jig(&preview);
    jig.m_Prompt = L"\n指定尺寸线位置<退出>:";
    if (jig.StartDrag() != RTNORM || !jig.WasPicked())
        return;
    if (const auto row = preview.RowAt(jig.GetCurPoint()))
        CDimUtil::DrawDist(row->points, row->side, row->offset, AcDbObjectId::kNull);
}

void COrmasetCommand::InsertFrame(int nFrameStyle, int nInsertMode, bool bApplyPre)
{
    CTKUtil::InsertFrame(nFrameStyle, nInsertMode, bApplyPre);
}
