// CQuillmarkCommand: numbering every closed face of a selection of curves, in reading order.
#include "frame/QuillmarkCommand.h"

#include "base/LayerNames.h"
#include "base/Rounding.h"
#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "cadutil/LooseEnds.h"
#include "cadutil/UnlockedLayers.h"
#include "frame/LayerStateGuard.h"
#include "frame/OutlineSize.h"
#include "model/CodeTexts.h"
#include "model/QuillmarkSet.h"
#include "platform/database/EntityParts.h"
#include "platform/database/Text.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"

#include <algorithm>
#include <ranges>

namespace {

// Line ends that all but touch are pushed this far through, so that they surely cross.
constexpr double kOvershoot = 0.5;
constexpr double kCodeTextReach = 1000;

// Flat, without doubled edges and with small gaps closed. The user's own curves stay as they are.
AcDbObjectIdArray RepairedCopies(const AcDbObjectIdArray& curves)
{
    AcDbObjectIdArray copies;
    CCADUtil::GetExplodeCurvesSS(curves, copies);
    CCADUtil::SetPickSetElevation(copies);
    SelectionSet repaired = SelectionSet::OfDistinct(std::move(copies));
    CCADUtil::CurveRemoveDup(repaired, 0);
    CCADUtil::CurveExtend(repaired, kOvershoot);
    copies = repaired.ids();
    ReachAcrossGaps(copies);
    return copies;
}

// From the drawing to where the products lie as the user reads them: square to the UCS, the drawing angle and the view.
AcGeMatrix3d ReadingFrame(const RegionList& regions, double drawingAngle)
{
    AcGeMatrix3d frame = acedGetCurrentUCS().inverse();
    if (drawingAngle != 0)
        frame = AcGeMatrix3d::rotation(-ToRadians(drawingAngle), AcGeVector3d::kZAxis,
                                       ExtentsOfAll(regions).value_or(AcDbExtents()).minPoint()) *
                frame;
    if (const double twist = NoticeableTwist())
        frame = AcGeMatrix3d::rotation(twist) * frame;
    return frame;
}

// Adds those regions to the drawing that can be products.
AcDbObjectIdArray AddInReadingOrder(RegionList regions, const CQuillmarkSet& settings)
{
    const AcGeMatrix3d frame = ReadingFrame(regions, settings.DwgRotation);
    const bool isTurned = frame != AcGeMatrix3d();
    if (isTurned)
        for (const auto& region : regions)
            region->transformBy(frame);
    AcDbObjectIdArray ids;
    CCADUtil::GetAllRegionsId(std::move(regions), ids, 1);
    CCADUtil::QuickSort(ids, 0, ids.length() - 1, settings.SortMode);
    if (isTurned)
        CCADUtil::TransformIdArr(ids, frame.inverse());
    return ids;
}

} // namespace

void CQuillmarkCommand::AILabel()
{
    if (!HasSettings() || NumberAsArcPlates())
        return;
    NumberingLayer();
    CLayerStateGuard layers;

    for (int numbered = 0;;) {
        AcDbObjectIdArray curves;
        GetCurveArr(curves);
        if (curves.isEmpty())
            return;
        if (numbered > 0)
            layers.SetUndoMark();
        numbered += NumberFacesOf(curves);
        acutPrintf(numbered == 0 ? L"\n没有找到一个石块" : L"\n智能编号完成");
    }
}

int CQuillmarkCommand::NumberFacesOf(const AcDbObjectIdArray& curves)
{
    ProgressMeter progress(L"正在拼命编号中....", 5);
    const UnlockedLayers unlocked;
    const AcDbObjectIdArray copies = RepairedCopies(curves);
    progress.setPosition(40);

    RegionList regions;
    CreateRegions(copies, regions);
    progress.setPosition(60);
    DeleteSkipProductRegion(regions);
    DeleteMinSizeRegions(regions);
    progress.setPosition(80);

    const AcDbObjectIdArray outlines = AddInReadingOrder(std::move(regions), *m_LabelSet);
    CreateProductCodeByReg(outlines, {});
    progress.setPosition(90);
    return outlines.length();
}

void CQuillmarkCommand::GetCurveArr(AcDbObjectIdArray& curves)
{
    const SelectionSet selection = acedSSGet(
        L" 请选择要编号的区域<退出>：",
        {{0, L"LINE,LWPOLYLINE,POLYLINE,ARC,CIRCLE,ELLIPSE,SPLINE"}, {-4, L"<NOT"}, {8, kProcessLayer}, {-4, L"NOT>"}});
    if (!selection)
        acutPrintf(L"\n没有选择曲线");
    curves.append(selection.ids());
}

void CQuillmarkCommand::CreateRegions(const AcDbObjectIdArray& curves, RegionList& regions)
{
    // The face finder cuts the curves at their crossings itself.
    std::ranges::move(AcDbRegion::createFromCurves(curves), std::back_inserter(regions));
    std::ranges::for_each(curves, CCADUtil::DeleteObject);
}

void CQuillmarkCommand::DeleteSkipProductRegion(RegionList& regions)
{
    const AcDbExtents reach = ExtentsOfAll(regions).value_or(AcDbExtents()).padded(kCodeTextReach);
    AcDbObjectIdArray texts;
    SelectProductCodeTexts(texts, 1);
    // A face whose code is a plain text has been numbered already, by hand or by another program.
    std::vector<const AcDbRegion*> numbered;
    for (const AcDbObjectId id : texts | std::views::reverse)
        if (const auto* text = Peek<AcDbText>(id); text && reach.contains(text->position()))
            if (const AcDbRegion* face = CheckObjectId(id, regions))
                numbered.push_back(face);
    std::erase_if(regions,
                  [&](const auto& region) { return std::ranges::find(numbered, region.get()) != numbered.end(); });
}

void CQuillmarkCommand::DeleteMinSizeRegions(RegionList& regions)
{
    const int limit = std::min(CCADUtil::GetMiniSizeX(), CCADUtil::GetMiniSizeY());
    std::erase_if(regions, [&](const auto& region) {
        const OutlineSize size = MeasureOutline(*region);
        return RoundHalfUp(size.length) == RoundHalfUp(size.width) && RoundHalfUp(size.length) <= limit;
    });
}

void CQuillmarkCommand::CreateProductCodeByReg(const AcDbObjectIdArray& regionIds, const AcGePoint3d& /*point*/)
{
    if (!HasSettings())
        return;
    for (const AcDbObjectId id : regionIds)
        if (const auto region = OpenForWrite<AcDbRegion>(id))
            NumberRegion(*region, m_LabelSet->DwgRotation);
}
