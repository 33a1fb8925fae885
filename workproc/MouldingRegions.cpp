// What a moulding's process drawing starts from: the steps of its section, its legs, and their centre lines.
#include "workproc/Moulding.h"

#include "cadutil/CADUtil.h"
#include "platform/database/Line.h"
#include "platform/database/Region.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr double kTriangleTolerance = 1e-6;
constexpr double kEnclosureTolerance = 1e-5;
constexpr double kWidthTolerance = 0.1;
constexpr const wchar_t* kRegionCount = L" \n得到%d个面域";

// At height 0. Nothing when the user selects nothing.
std::optional<RegionList> PromptRegions(const CString& prompt, const CString& types)
{
    // Group code 0 is the entity type, and the commas in types mean any of those listed.
    const SelectionSet selection = acedSSGet(prompt, {{0, types}});
    if (!selection)
        return std::nullopt;
    CurveChain pieces;
    for (const AcDbObjectId id : selection) {
        if (const auto curve = OpenForRead<AcDbCurve>(id)) {
            for (const CurvePiece& piece : curve->pieces())
                pieces.push_back(piece.projected());
        }
    }
    return AcDbRegion::createFromCurves(pieces);
}

// A triangle with a side along its box fills half of it: one of 30 by 40 has the area 600, half of
// 1200. Only areas are compared, not the number of sides.
bool FillsHalfItsBox(const std::unique_ptr<AcDbRegion>& region)
{
    const AcDbExtents& box = region->shape().extents();
    return std::abs(region->area() - box.width() * box.height() / 2) < kTriangleTolerance;
}

bool Surrounds(const AcDbRegion& outer, const AcDbRegion& inner)
{
    if (!CCADUtil::ExtInclude(inner.shape().extents(), outer.shape().extents()))
        return false;
    // A copy, since the operation changes the region that it is called on. Two coincident regions
    // have their whole area in common, so the difference is 0 and neither surrounds the other.
    AcDbRegion common = outer;
    return common.booleanOper(AcDb::kBoolIntersect, inner) == Acad::eOk &&
           outer.area() - common.area() >= kEnclosureTolerance;
}

// Of the first two sides that are parallel at that distance; it reaches from one end of the region to the other.
std::unique_ptr<AcDbLine> CenterLine(const AcDbRegion& region, double width)
{
    EntityList sides = region.explode();
    CCADUtil::CurveRemoveDup(sides);
    std::erase_if(sides, [](const auto& side) { return !AcDbLine::cast(side.get()); });
    // These are plain pointers into sides, which has to stay alive and unchanged while they are
    // used.
    const auto lines = sides | std::views::reverse |
                       std::views::transform([](const auto& side) { return AcDbLine::cast(side.get()); });

    for (const AcDbLine* side : lines) {
        for (const AcDbLine* opposite : lines | std::views::drop(1)) {
            const AcGePoint3d start = side->startPoint(), end = side->endPoint();
            const AcGePoint3d facingStart = *opposite->getClosestPointTo(start, true);
            // Sides that do not cross even when extended are parallel. At a width of 100, a
            // distance of 99.95 passes, while a side compared with itself, at 0, does not.
            if (!side->intersectWith(*opposite, AcDb::kExtendBoth)->empty() ||
                std::abs(start.distanceTo(facingStart) - width) >= kWidthTolerance)
                continue;
            const AcDbLine middle(MidPoint(start, facingStart), MidPoint(end, *opposite->getClosestPointTo(end, true)));
            // The two sides may differ in length, so the middle is extended to where it meets the
            // outline. Any other number of crossings gives no clear pair of ends, and the next
            // sides are tried.
            if (const AcGePoint3dArray ends = *middle.intersectWith(region, AcDb::kExtendBoth); ends.length() == 2)
                return std::make_unique<AcDbLine>(ends[0], ends[1]);
        }
    }
    return nullptr;
}

} // namespace

void GetDetailRegions(AcDbObjectIdArray& regions)
{
    auto faces = PromptRegions(L" 请选择大样相关的曲线(LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE,SPLINE)<退出>：",
                               L"LINE,LWPOLYLINE,POLYLINE,ARC,CIRCLE,ELLIPSE,SPLINE");
    if (!faces)
        return;
    // A lone region is taken as the whole section, so it skips the filters and even a triangle is
    // kept.
    if (faces->size() == 1) {
        regions.append(CCADUtil::AddToModelSpace(std::move(faces->front())));
        return;
    }

    std::erase_if(*faces, FillsHalfItsBox);
    for (const auto& face : *faces) {
        // Triangles are gone by now, so an outline around nothing but a triangle stays. Adding a
        // clone keeps the face in the list for the comparisons still to come.
        if (std::ranges::none_of(*faces, [&](const auto& other) { return other != face && Surrounds(*face, *other); }))
            regions.append(CCADUtil::AddToModelSpace(face->clone()));
    }
    acutPrintf(kRegionCount, regions.length());
}

void GetMouldingRegions(AcDbObjectIdArray& regions)
{
    auto faces = PromptRegions(L" 请选择线条相关的曲线(LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE)<退出>：",
                               L"LINE,LWPOLYLINE,POLYLINE,ARC,CIRCLE,ELLIPSE");
    if (!faces)
        return;
    CCADUtil::GetAllRegionsId(std::move(*faces), regions, 1);
    acutPrintf(kRegionCount, regions.length());
}

void GetMouldingCenterLines(const AcDbObjectIdArray& regions, double width, EntityList& centerLines)
{
    for (const AcDbObjectId id : regions) {
        const auto region = OpenForRead<AcDbRegion>(id);
        // A region that cannot be opened, or has no such pair of sides, adds nothing. If the list
        // stays empty, CreateMouldingProcCurve erases the steps and stops.
        if (auto line = region ? CenterLine(*region, width) : nullptr)
            centerLines.emplace_back(std::move(line))->setColorIndex(AcCmColor::kRed);
    }
}
