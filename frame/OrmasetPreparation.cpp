// COrmasetCommand: cleaning up outlines, selecting by kind, and making process lines.
#include "frame/OrmasetCommand.h"

#include "base/LayerNames.h"
#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "frame/ChoiceDialogs.h"
#include "frame/CreateWkProcCurveDlg.h"
#include "frame/RemoveDupDlg.h"
#include "model/Quillmark.h"
#include "platform/database/Curve.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "workproc/WkProcUtil.h"

#include <map>

namespace {

// A curve is either replaced by its pieces, or left exactly as it is: one on a locked layer, or one that has none.
AcDbObjectIdArray ReplaceByPieces(const SelectionSet& curves)
{
    AcDbObjectIdArray pieces;
    for (const AcDbObjectId id : curves) {
        if (!OpenForWrite<AcDbCurve>(id))
            continue;
        const int before = pieces.length();
        CCADUtil::GetExplodeCurvesSS({id}, pieces);
        if (pieces.length() > before)
            CCADUtil::DeleteObject(id);
    }
    return pieces;
}

// Gives the number of pieces that have gone. Arcs merge whatever their linetypes, and a process line could swallow the
// outline under it, so linetypes that are to stay apart are merged one at a time.
int RemoveOverlaps(const AcDbObjectIdArray& pieces, bool sameLinetypeOnly)
{
    std::map<AcDbObjectId, AcDbObjectIdArray> byLinetype;
    for (const AcDbObjectId id : pieces)
        byLinetype[sameLinetypeOnly ? Peek<AcDbEntity>(id)->linetypeId() : AcDbObjectId()].append(id);

    int left = 0;
    for (auto& [linetype, ids] : byLinetype) {
        SelectionSet alike = SelectionSet::OfDistinct(std::move(ids));
        CCADUtil::CurveRemoveDup(alike, sameLinetypeOnly);
        left += alike.length();
    }
    return pieces.length() - left;
}

SelectionFilter FilterFor(int kind)
{
    switch (kind) {
    case CFilterSelectDlg::kDimensions:
        return {{0, L"DIMENSION"}};
    case CFilterSelectDlg::kCurves:
        return {{0, L"LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE,SPLINE"}};
    case CFilterSelectDlg::kLines:
        return {{0, L"LINE"}};
    case CFilterSelectDlg::kHatches:
        return {{0, L"HATCH"}};
    case CFilterSelectDlg::kLabels:
        return {{0, CString(kLabelDxfName) + L",TEXT"}, {8, kLabelLayer}};
    case CFilterSelectDlg::kAllTexts:
        return {{0, L"TEXT,MTEXT"}};
    case CFilterSelectDlg::kSingleLineTexts:
        return {{0, L"TEXT"}};
    case CFilterSelectDlg::kMultilineTexts:
        return {{0, L"MTEXT"}};
    default:
        return {{0, L""}};
    }
}

} // namespace

void COrmasetCommand::CurveRemoveDup()
{
    if (CRemoveDupDlg().DoModal() != IDOK)
        return;
    const SelectionSet curves =
        acedSSGet(L" 请选择相关的曲线(LINE,LWPOLYLINE,POLYLINE,ARC)<退出>：", {{0, L"LINE,LWPOLYLINE,POLYLINE,ARC"}});
    if (!curves)
        return;

    ProgressMeter progress(L"正在对所选曲线进行重叠段消除....", 30);
    const AcDbObjectIdArray pieces = ReplaceByPieces(curves);
    CCADUtil::SetPickSetElevation(pieces);
    progress.setPosition(50);
    if (CRemoveDupDlg::SameLinetypeOnly())
        CWkProcUtil::ModifyLineTypeLayer();
    acutPrintf(L"\n 删除%d个重叠段", RemoveOverlaps(pieces, CRemoveDupDlg::SameLinetypeOnly()));
}

void COrmasetCommand::QuickFilter()
{
    if (CFilterSelectDlg dialog; dialog.DoModal() == IDOK)
        CCADUtil::SetSSFirst(acedSSGet(L" 请选择对象<退出>：", FilterFor(dialog.Choice())).ids());
}

void COrmasetCommand::CreateWkProcCurve()
{
    CCreateWkProcCurveDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    CWkProcUtil::ModifyLineTypeLayer();
    const CSysVarGuard noSnap(L"OSMODE", 0);
    CWkProcUtil::CreateWkProcCurve(dialog.Settings());
}
