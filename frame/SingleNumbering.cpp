// CQuillmarkCommand: numbering one product for each click.
#include "frame/QuillmarkCommand.h"

#include "base/SysVar.h"
#include "cadutil/ArxDatabaseReactor.h"
#include "cadutil/CADUtil.h"
#include "cadutil/UnlockedLayers.h"
#include "frame/LayerStateGuard.h"
#include "platform/database/Database.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/SystemVariables.h"

#include <algorithm>

AcDbObjectIdArray g_LabelRegionIds;

namespace {

// What the editor's boundary command makes around the point; nothing when the command fails.
std::optional<AcDbObjectIdArray> TraceBoundary(const AcGePoint3d& point, bool detectIslands)
{
    std::vector<CommandToken> answers{L"-boundary", L"a", L"o", L"r", L"i", detectIslands ? L"y" : L"n", L""};
    if (!detectIslands)
        answers.emplace_back(L"");
    answers.insert(answers.end(), {point, L""});

    CArxDatabaseReactor recorder;
    const ReactorAttachment attachment(recorder);
    return acedCommandS(answers) == RTNORM ? std::optional(recorder.AppendedIds) : std::nullopt;
}

bool Contains(AcDbObjectId region, const AcGePoint3d& worldPoint)
{
    return CCADUtil::PointInBrep(Peek<AcDbRegion>(region), worldPoint);
}

} // namespace

void CQuillmarkCommand::SingleLabel()
{
    if (!HasSettings())
        return;
    NumberingLayer();
    const CLayerStateGuard layers;
    const CSysVarGuard noSnap(L"OSMODE", 0), noEcho(L"CMDECHO", 0);

    while (const auto point = acedGetPoint(L"\n请点击要编号的产品内部<退出>：")) {
        if (IsHasLabelExist(*point)) {
            acutPrintf(L"\n此产品已编号");
            continue;
        }
        AcDbObjectId regionId;
        if (GetBoundaryRegion(*point, regionId) < 0)
            break;
        if (const auto region = OpenForWrite<AcDbRegion>(regionId, {.evenIfLocked = true})) {
            NumberRegion(*region);
            g_LabelRegionIds.append(regionId);
        }
    }
}

int CQuillmarkCommand::GetBoundaryRegion(const AcGePoint3d& point, AcDbObjectId& regionId)
{
    auto made = TraceBoundary(point, true);
    if (!made)
        return -1;
    const AcGePoint3d worldPoint = UcsToWorld(point);
    const auto kept =
        std::find_if(made->rbegin(), made->rend(), [&](AcDbObjectId id) { return Contains(id, worldPoint); });
    const bool found = kept != made->rend();
    if (found)
        regionId = std::exchange(*kept, {});

    const UnlockedLayers unlocked;
    std::ranges::for_each(*made, CCADUtil::DeleteObject);
    return found;
}

void CQuillmarkCommand::BoundaryAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids, int detectIslands)
{
    ids.append(TraceBoundary(point, detectIslands).value_or(AcDbObjectIdArray()));
}

int CQuillmarkCommand::IsHasLabelExist(const AcGePoint3d& point)
{
    const AcGePoint3d worldPoint = UcsToWorld(point);
    return std::ranges::any_of(g_LabelRegionIds, [&](AcDbObjectId region) {
        return region.database() == WorkingDatabase() && Contains(region, worldPoint);
    });
}
