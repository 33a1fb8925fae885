// CHatchUtil: from one boundary loop to regions.
#include "cadutil/HatchUtil.h"

#include "cadutil/BreakLine.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Output.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace {

constexpr double kSmallestGap = 0.0001;
constexpr double kWidestGap = 6;
// In mm². Repairs leave slivers, which must not pass for the loop's area.
constexpr double kSliverArea = 100;
constexpr double kLeastLoopArea = 1000;
constexpr int kFirstExtension = 20;
constexpr int kExtensionPerTry = 40;
constexpr int kExtensionTries = 8;

EntityList CurvesOf(CurveSpan edges)
{
    EntityList curves;
    for (const CurvePiece& edge : edges)
        curves.push_back(AcDbCurve::fromPiece(edge));
    return curves;
}

EntityList Clones(const EntityPointers& curves)
{
    EntityList clones;
    for (const AcDbEntity* curve : curves) {
        if (curve)
            clones.push_back(curve->clone());
    }
    return clones;
}

// Across the first small gap between an end of one and an end of the other, unless it would only double the other.
std::unique_ptr<AcDbLine> Connector(const AcDbCurve& first, const AcDbCurve& second)
{
    const double chord = second.startPoint().distanceTo(second.endPoint());
    for (const AcGePoint3d& from : {first.startPoint(), first.endPoint()}) {
        for (const AcGePoint3d& to : {second.startPoint(), second.endPoint()}) {
            const double gap = from.distanceTo(to);
            if (gap > kSmallestGap && gap < kWidestGap && std::abs(gap - chord) > kSmallestGap)
                return std::make_unique<AcDbLine>(from, to);
        }
    }
    return nullptr;
}

EntityList WithConnectors(const EntityList& curves)
{
    const auto curveAt = [&](std::size_t i) -> const AcDbCurve& { return *AcDbCurve::cast(curves[i].get()); };
    std::vector<SpatialIndex::Entry> ends;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (const AcGePoint3d& end : {curveAt(i).startPoint(), curveAt(i).endPoint()})
            ends.push_back({i, AcDbExtents(end, end).padded(kWidestGap / 2)});
    }
    EntityList all = Clones(PointersOf(curves));
    for (const auto& [first, second] : SpatialIndex(ends).overlappingPairs()) {
        if (auto connector = Connector(curveAt(first), curveAt(second)))
            all.push_back(std::move(connector));
    }
    return all;
}

// With a line between the free ends, where there are just two.
RegionList RegionsOfClosedUp(EntityList curves)
{
    CBreakCurve breaker;
    for (auto& curve : curves | std::views::reverse)
        breaker.AddCurve(std::move(curve));
    EntityList& pieces = breaker.Pieces();
    EntityPointers closedUp = PointersOf(pieces);
    CCADUtil::ConnectCurve(closedUp);
    if (closedUp.size() > pieces.size()) {
        const AcDbObjectId closingLine = closedUp.back()->objectId();
        pieces.push_back(closedUp.back()->clone());
        closedUp.back()->close();
        if (const auto line = OpenForWrite(closingLine, {.evenIfLocked = true}))
            line->erase();
    }
    return AcDbRegion::createFromCurves(pieces);
}

void Lengthen(const EntityPointers& curves, int length)
{
    for (AcDbEntity* curve : curves) {
        if (curve && curve->isWriteEnabled()) {
            CCADUtil::ExtendCurve(AcDbCurve::cast(curve), length);
        } else if (curve && curve->upgradeOpen() == Acad::eOk) {
            CCADUtil::ExtendCurve(AcDbCurve::cast(curve), length);
            curve->downgradeOpen();
        }
    }
}

// All of them when together they are large enough, and otherwise none.
RegionList IfLargeEnough(RegionList regions)
{
    double total = 0;
    for (const auto& region : regions)
        total += region->area();
    return total > kLeastLoopArea ? std::move(regions) : RegionList();
}

RegionList SubstantialRegions(const EntityList& curves)
{
    RegionList regions = AcDbRegion::createFromCurves(curves);
    std::erase_if(regions, [](const auto& region) { return region->area() <= kSliverArea; });
    return IfLargeEnough(std::move(regions));
}

RegionList RegionsOfRepairedEdges(EntityList curves)
{
    CCADUtil::CurveRemoveDup(curves);
    if (RegionList regions = SubstantialRegions(WithConnectors(curves)); !regions.empty())
        return regions;
    Lengthen(PointersOf(curves), kFirstExtension);
    if (RegionList regions = SubstantialRegions(curves); !regions.empty())
        return regions;
    return IfLargeEnough(RegionsOfClosedUp(std::move(curves)));
}

// The repairs that move no curve. Regions are made from crossing curves as they are, so breaking alone gains nothing.
RegionList RegionsOfBridged(EntityList curves, bool mayCloseUp)
{
    CCADUtil::CurveRemoveDup(curves);
    EntityList bridged = WithConnectors(curves);
    RegionList regions = AcDbRegion::createFromCurves(bridged);
    return regions.empty() && mayCloseUp ? RegionsOfClosedUp(std::move(bridged)) : std::move(regions);
}

RegionList RegionsAsTheyAreOrBridged(EntityList curves, bool mayCloseUp)
{
    RegionList regions = AcDbRegion::createFromCurves(curves);
    return regions.empty() ? RegionsOfBridged(std::move(curves), mayCloseUp) : std::move(regions);
}

} // namespace

void CHatchUtil::HatchEdge2Reg(CurveSpan edges, int loopType, RegionList& regions)
{
    if (RegionList found = AcDbRegion::createFromCurves(edges); found.empty()) {
        if (found = RegionsOfRepairedEdges(CurvesOf(edges)); found.empty())
            TestHatchEdge2Reg(edges, loopType, regions);
        Merge(std::move(found), regions, AcCmColor::kCyan);
    } else if (IsIsland(loopType)) {
        RegionList inner = InnerOnes(found, true);
        std::ranges::move(inner.empty() ? found : inner, std::back_inserter(regions));
    } else {
        Merge(std::move(found), regions, AcCmColor::kCyan);
    }
}

// The edges are taken as they are, with their direction and their splines, so that a loop gives the same region as in
// the list form.
std::unique_ptr<AcDbRegion> CHatchUtil::HatchEdge2Reg(CurveSpan edges)
{
    return United(RegionsAsTheyAreOrBridged(CurvesOf(edges), true));
}

void CHatchUtil::PolyLine2Reg(const AcDbPolyline* polyline, int loopType, RegionList& regions)
{
    if (!polyline)
        return;
    if (RegionList found = AcDbRegion::createFromCurves(polyline->pieces()); found.empty())
        Merge(RegionsOfBridged(polyline->explode(), true), regions);
    else if (IsIsland(loopType))
        std::ranges::move(found, std::back_inserter(regions));
    else
        Merge(std::move(found), regions);
}

std::unique_ptr<AcDbRegion> CHatchUtil::PolyLine2Reg(const AcDbPolyline* polyline)
{
    return polyline ? United(RegionsAsTheyAreOrBridged(polyline->explode(), false)) : nullptr;
}

void CHatchUtil::TestHatchEdge2Reg(CurveSpan edges, int, RegionList& regions)
{
    EntityList curves = CurvesOf(edges);
    CCADUtil::CurveRemoveDup(curves);
    const EntityList lengthened = Clones(PointersOf(curves));
    for (int i = 0; i < kExtensionTries; ++i) {
        if (GetExtendReg(PointersOf(lengthened), kExtensionPerTry, regions))
            return;
    }

    for (auto& curve : curves | std::views::reverse) {
        curve->setColorIndex(AcCmColor::kYellow);
        CCADUtil::AddToModelSpace(std::move(curve));
    }
    acutPrintf(L"发现有不能形成面域的填充，已用黄线标出，请查对");
}

int CHatchUtil::GetExtendReg(const EntityPointers& curves, int length, RegionList& regions)
{
    Lengthen(curves, length);
    RegionList found;
    Merge(SubstantialRegions(Clones(curves)), found);
    if (found.empty())
        return 0;

    // What would not unite with the rest stays apart, in its own colour.
    const bool hadRegions = !regions.empty();
    std::move(found.begin() + 1, found.end(), std::back_inserter(regions));
    found.resize(1);
    if (hadRegions)
        Merge(std::move(found), regions, AcCmColor::kCyan);
    else
        regions.push_back(std::move(found.front()));
    return 1;
}
