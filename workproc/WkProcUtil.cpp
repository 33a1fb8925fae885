#include "workproc/WkProcUtil.h"

#include "cadutil/ArxDatabaseReactor.h"
#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "workproc/EdgeSnap.h"
#include "workproc/WkProcCurveSet.h"

namespace {

constexpr const wchar_t* kOffsetPrompt = L" 选择要偏工序线的曲线<退出>：";

SelectionFilter OffProcessLayer(const wchar_t* types)
{
    return {{0, types}, {-4, L"<NOT"}, {8, kProcessLayer}, {-4, L"NOT>"}};
}

void MakeProcessLine(AcDbEntity& curve, const CWkProcCurveSet& settings)
{
    curve.setLinetype(settings.LineTypeName);
    curve.setLinetypeScale(settings.LineTypeScale);
    curve.setColor(settings.Color);
    curve.setLineWeight(settings.LineWeight);
    curve.setLayer(kProcessLayer);
}

AcDbObjectIdArray RunOffset(const SelectionSet& curves, int distance, const AcGePoint3d& side)
{
    CArxDatabaseReactor recorder;
    recorder.OffsetMode = 1;
    const ReactorAttachment attached(recorder);
    for (const AcDbObjectId id : curves)
        acedCommandS({L"OFFSET", Format(L"%d", distance), id, side});
    return recorder.OffsetIds;
}

// These two make one pass each, and give whether the user wants another.
bool OffsetToOneSide(const CWkProcCurveSet& settings)
{
    const SelectionSet curves = acedSSGet(kOffsetPrompt, OffProcessLayer(L"LINE,LWPOLYLINE,ARC"));
    if (!curves) {
        CCADUtil::SendCommandToAutoCAD(L"CANCELCMD");
        return false;
    }
    const auto side = acedGetPoint(L"\n指定点以确定偏移所在一侧:");
    if (!side)
        return false;
    // A parallel starts out on the layer of its source, which may be locked.
    for (const AcDbObjectId id : RunOffset(curves, settings.Offset, *side))
        if (const auto parallel = OpenForWrite<AcDbCurve>(id, {.evenIfLocked = true}))
            MakeProcessLine(*parallel, settings);
    return true;
}

bool OffsetToBothSides(const CWkProcCurveSet& settings)
{
    const SelectionSet curves = acedSSGetSingle(kOffsetPrompt, OffProcessLayer(L"LINE,LWPOLYLINE"));
    for (const AcDbObjectId id : curves) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        if (!curve)
            continue;
        for (const int distance : {settings.Offset, -settings.Offset}) {
            for (auto& parallel : curve->getOffsetCurves(distance)) {
                MakeProcessLine(*parallel, settings);
                CCADUtil::AddToModelSpace(std::move(parallel));
            }
        }
    }
    return !curves.isEmpty();
}

} // namespace

void CWkProcUtil::CreateWkProcCurve(const CWkProcCurveSet& settings)
{
    ProcessLayer();
    const auto pass = settings.Side == CWkProcCurveSet::kBothSides ? OffsetToBothSides : OffsetToOneSide;
    while (pass(settings)) {
    }
}

AcDbObjectIdArray CWkProcUtil::GetLineTypeEntitys(const CString& lineType, const wchar_t* layer)
{
    if (lineType.IsEmpty())
        return {};
    std::vector<ResBuf> filter{{0, kProcessLineTypes}, {6, EscapeWildcards(lineType)}};
    if (layer)
        filter.emplace_back(8, EscapeWildcards(CString(layer)));
    return acedSSGetAll(std::move(filter)).ids();
}

AcDbObjectIdArray CWkProcUtil::GetLineTypeEntitys(const CString& lineType, const AcGePoint3d& min,
                                                  const AcGePoint3d& max)
{
    AcDbObjectIdArray ids = GetLineTypeEntitys(lineType, nullptr);
    // What does not open cannot be shown to lie outside, so it stays.
    std::erase_if(ids, [&](AcDbObjectId id) {
        const auto entity = OpenForRead<AcDbEntity>(id);
        return entity && !ReachesInto(*entity, {min, max});
    });
    return ids;
}

void CWkProcUtil::ModifyLineTypeLayer()
{
    CLayerUtil::ModifyLineTypeLayer();
}

int CWkProcUtil::PickLineStyleStr(CString& lineType)
{
    const SelectionSet lines = acedSSGet(L"请选择线型对象(直线,多段线...)<退出>：", {{0, L"LINE,LWPOLYLINE"}});
    if (!lines) {
        acutPrintf(L"\n没有选择对象");
        return 0;
    }
    if (lines.length() > 1)
        acutPrintf(L"\n选择了多条直线，不能关联");
    else if (CString picked; GetEntityLineType(Peek<AcDbCurve>(lines[0]), picked))
        lineType = picked;
    return 1;
}

int CWkProcUtil::GetDestWkProcCurve(const AcDbRegion* outline, AcDbCurve* curve, int mode)
{
    return outline && curve && EdgeSnap(*outline).Snap(*curve, mode == 1);
}

int GetEntityLineType(const AcDbEntity* entity, CString& lineType)
{
    static const CString kByLayer = L"ByLayer";
    if (!entity)
        return 0;
    lineType = entity->linetype();
    if (!lineType.EqualsNoCase(kByLayer))
        return 1;
    const CString ofLayer = CLayerUtil::GetLayerLinetypeName(entity->layerId());
    if (ofLayer.IsEmpty())
        return 0;
    lineType = ofLayer;
    return 1;
}

bool ReachesInto(const AcDbEntity& entity, const AcDbExtents& window)
{
    const auto box = entity.getGeomExtents();
    if (!box || window.contains(box->minPoint()) || window.contains(box->maxPoint()))
        return true;
    if (!box->overlaps(window))
        return false;

    const AcGePoint3d &min = window.minPoint(), &max = window.maxPoint();
    AcDbPolyline border;
    for (const AcGePoint2d& corner : {To2d(min), AcGePoint2d(min.x, max.y), To2d(max), AcGePoint2d(max.x, min.y)})
        border.addVertex(corner);
    border.setClosed(true);
    const auto crossings = entity.intersectWith(border);
    return !crossings || !crossings->isEmpty();
}

int IsAllCurve(const AcArray<AcDbEntity*>& entities)
{
    return std::ranges::all_of(entities, [](const AcDbEntity* entity) { return AcDbCurve::cast(entity) != nullptr; });
}
