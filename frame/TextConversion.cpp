// CQuillmarkCommand: turning the plain code texts of a drawing that was numbered by hand into labels.
#include "frame/QuillmarkCommand.h"

#include "base/CodeParts.h"
#include "base/SysVar.h"
#include "cadutil/ArxDatabaseReactor.h"
#include "cadutil/CADUtil.h"
#include "cadutil/RegionFilter.h"
#include "cadutil/TextUtil.h"
#include "frame/LayerStateGuard.h"
#include "platform/database/MText.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <climits>
#include <ranges>

namespace {

// In square millimetres and millimetres. A text in a larger area stands in a room or a frame, not on a stone.
constexpr double kSmallestArea = 1e3, kLargestArea = 8e6, kNarrowest = 8;

// The regions are made on the current layer, which may be locked.
Opened<AcDbRegion> OpenNewRegion(AcDbObjectId id)
{
    return OpenForWrite<AcDbRegion>(id, {.evenIfLocked = true});
}

void EraseNewRegion(AcDbObjectId id)
{
    if (const auto region = OpenNewRegion(id))
        region->erase();
}

// The settings must be able to hold the number after it.
bool HasCodeNumber(AcDbObjectId text)
{
    const int number = SplitProductCode(CTextUtil::GetTextString(text)).number;
    return number > 0 && number < INT_MAX;
}

bool HasProductSize(const AcDbRegion& region)
{
    const AcDbExtents& box = region.shape().extents();
    return region.area() >= kSmallestArea && region.area() <= kLargestArea &&
           std::min(box.width(), box.height()) >= kNarrowest;
}

// For an MTEXT, of its first run of letters. Nothing for a text that cannot be replaced.
std::optional<AcDbExtents> LetterExtents(AcDbObjectId id)
{
    const auto text = OpenForWrite<AcDbEntity>(id);
    if (!text)
        return std::nullopt;
    if (!text->isKindOf<AcDbMText>())
        return text->getGeomExtents();
    const EntityList runs = text->explode();
    return runs.empty() ? std::nullopt : runs.front()->getGeomExtents();
}

// The regions that no text has taken yet; a taken one leaves a null id in the array.
class FreeRegions {
public:
    explicit FreeRegions(AcDbObjectIdArray& ids) : m_ids(ids), m_index(Boxes(ids)) {}

    // The last one that holds the middle of the letters and, if asked, their two corners. The null id for none.
    AcDbObjectId TakeAround(const AcDbExtents& letters, bool withCorners)
    {
        const auto near = m_index.query({letters.center(), letters.center()});
        for (const SpatialIndex::Key place : near | std::views::reverse) {
            AcDbObjectId& id = m_ids.at(place);
            const auto holds = [&](const AcGePoint3d& point) {
                return CCADUtil::PointInBrep(Peek<AcDbRegion>(id), point);
            };
            if (holds(letters.center()) && (!withCorners || (holds(letters.minPoint()) && holds(letters.maxPoint()))))
                return std::exchange(id, {});
        }
        return {};
    }

private:
    static std::vector<SpatialIndex::Entry> Boxes(const AcDbObjectIdArray& ids)
    {
        std::vector<SpatialIndex::Entry> boxes;
        for (std::size_t place = 0; place < ids.size(); ++place)
            if (const auto* region = Peek<AcDbRegion>(ids.at(place)))
                boxes.push_back({place, region->shape().extents().padded(kTouchTolerance)});
        return boxes;
    }

    AcDbObjectIdArray& m_ids;
    SpatialIndex m_index;
};

} // namespace

void CQuillmarkCommand::TransLable()
{
    if (!HasSettings())
        return;
    NumberingLayer();
    const CLayerStateGuard layers;
    const SelectionSet selection = acedSSGet(L" 请选择编号文字<退出>：", {{0, L"TEXT,MTEXT"}});
    if (!selection)
        return;
    acedSetCurrentUCS({});
    const CSysVarGuard noSnap(L"OSMODE", 0), noEcho(L"CMDECHO", 0);

    AcDbObjectIdArray texts, failed, regions;
    std::ranges::partition_copy(selection, std::back_inserter(texts), std::back_inserter(failed), HasCodeNumber);
    GetTextRegions(texts, regions, failed);
    int converted = 0;
    MatchTextsToRegions(texts, converted, regions, failed);
    std::ranges::for_each(regions, EraseNewRegion);

    acutPrintf(L"\n转换总数%d,成功%d,失败%d", selection.length(), converted, selection.length() - converted);
    if (!failed.isEmpty()) {
        CCADUtil::SetSSFirst(failed);
        acutPrintf(L"\n%d个转化失败的文字被选中", failed.length());
    }
}

void CQuillmarkCommand::GetTextRegions(const AcDbObjectIdArray& texts, AcDbObjectIdArray& regionIds,
                                       AcDbObjectIdArray& failed)
{
    // Letters are no boundary to the editor, so the texts need not be hidden from it.
    AcGePoint3dArray points;
    for (const AcDbObjectId id : texts) {
        if (AcGePoint3d middle; CCADUtil::GetEntMidPt(OpenForWrite<AcDbEntity>(id).get(), middle))
            points.append(middle);
        else
            failed.append(id);
    }
    BoundaryAtPoints(points, regionIds);
    CleanTextRegions(regionIds);
}

void CQuillmarkCommand::BoundaryAtPoints(const AcGePoint3dArray& points, AcDbObjectIdArray& regionIds)
{
    ProgressMeter progress(L"正在获取编号对应的区域...", 30);
    CArxDatabaseReactor recorder;
    const ReactorAttachment attachment(recorder);
    if (acedCommandS({L"-boundary", L"a", L"o", L"r", L"i", L"y", L""}) != RTNORM)
        return;
    for (int sent = 0; sent < points.length(); ++sent) {
        acedCommandS({WorldToUcs(points[sent])});
        progress.setPosition(30, 80, sent, points.size());
    }
    if (acedCommandS({L""}) == RTNORM)
        regionIds.append(recorder.AppendedIds);
    progress.setPosition(100);
}

void CQuillmarkCommand::CleanTextRegions(AcDbObjectIdArray& regionIds)
{
    if (regionIds.length() < 2)
        return;
    std::vector<const AcDbRegion*> products;
    for (const AcDbObjectId id : regionIds) {
        if (const auto* region = Peek<AcDbRegion>(id); region && HasProductSize(*region))
            products.push_back(region);
        else
            EraseNewRegion(id);
    }
    for (const std::size_t frame : FindFrames(products))
        EraseNewRegion(products[frame]->objectId());
    std::erase_if(regionIds, [](AcDbObjectId id) { return !Peek<AcDbRegion>(id); });
}

void CQuillmarkCommand::MatchTextsToRegions(const AcDbObjectIdArray& texts, int& converted,
                                            AcDbObjectIdArray& regionIds, AcDbObjectIdArray& failed)
{
    ProgressMeter progress(L"正在转换编号...", 30);
    FreeRegions regions(regionIds);
    SelectionSet failures(failed);
    AcDbObjectIdArray waiting(texts.rbegin(), texts.rend());
    std::size_t done = 0;

    // A text that lies wholly in a region has the first claim to it, before one that only reaches into it.
    for (const bool withCorners : {true, false}) {
        for (const AcDbObjectId text : std::exchange(waiting, {})) {
            const auto letters = LetterExtents(text);
            const auto region = OpenNewRegion(letters ? regions.TakeAround(*letters, withCorners) : AcDbObjectId());
            if (!region && withCorners) {
                waiting.append(text);
                continue;
            }
            if (TextRegion2Label(region.get(), text, {}))
                ++converted;
            else
                failures.add(text);
            progress.setPosition(30, 100, ++done, texts.size());
        }
    }
    std::erase(regionIds, AcDbObjectId());
    failed = failures.ids();
}
