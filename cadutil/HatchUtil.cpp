// CHatchUtil: from whole hatches to regions.
#include "cadutil/HatchUtil.h"

#include "platform/database/Hatch.h"
#include "platform/database/Polyline.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace {

constexpr double kCoverTolerance = 0.00001;

// A ring for each stretch that comes back to its first vertex before the loop ends, and last the rest of the loop.
std::vector<AcDbPolyline> RingsOf(const HatchLoop& loop)
{
    // Only the indexed boxes are padded, so a query with this box of no size finds the vertices
    // within the tolerance.
    const auto boxAt = [&](int i) { return AcDbExtents(To3d(loop.vertices[i]), To3d(loop.vertices[i])); };
    const int count = loop.vertices.length();
    std::vector<SpatialIndex::Entry> entries;
    // The last vertex stays out of the index, so a loop that merely ends on its first vertex, such
    // as A B C D A, is not split.
    for (int i = 0; i + 1 < count; ++i)
        entries.push_back({static_cast<SpatialIndex::Key>(i), boxAt(i).padded(AcGeTol().equalPoint)});
    const SpatialIndex vertices(entries);

    std::vector<AcDbPolyline> rings;
    AcDbPolyline rest;
    // With A B C A D E, index 0 finds A again at 3, which gives the ring A B C A. Then A does not
    // recur, and the rest becomes A D E.
    for (int i = 0; i < count;) {
        const auto same = vertices.query(boxAt(i));
        // Needs the keys in ascending order. It steps over the vertex's own entry to the next
        // match.
        const auto again = std::ranges::upper_bound(same, static_cast<SpatialIndex::Key>(i));
        if (again == same.end()) {
            rest.addVertex(loop.vertices[i], loop.bulges[i]);
            ++i;
            continue;
        }
        // The vertex where the ring closes is a corner of the rest too.
        AcDbPolyline& ring = rings.emplace_back();
        for (; i < static_cast<int>(*again); ++i)
            ring.addVertex(loop.vertices[i], loop.bulges[i]);
        ring.addVertex(loop.vertices[i]);
    }
    rings.push_back(rest);
    return rings;
}

// The first candidate whose box fits and whose intersection succeeds decides. An outer area of 100
// that shares 30 leaves 70, so true; an exact duplicate leaves 0, so false.
bool LiesWithin(const AcDbRegion& inner, const RegionList& regions, std::size_t firstCandidate)
{
    for (const auto& outer : regions | std::views::drop(firstCandidate)) {
        if (outer.get() == &inner || !outer->shape().extents().contains(inner.shape().extents()))
            continue;
        // Works on a copy, because booleanOper changes the region it is called on.
        if (AcDbRegion common = *outer; common.booleanOper(AcDb::kBoolIntersect, inner) == Acad::eOk)
            return outer->area() - common.area() >= kCoverTolerance;
    }
    return false;
}

void CutOut(const RegionList& islands, RegionList& regions)
{
    if (regions.empty())
        return;
    // Chosen once, before any cut, so that all islands are taken from the same region.
    AcDbRegion& largest = **std::ranges::max_element(regions, {}, [](const auto& region) { return region->area(); });
    for (const auto& island : islands | std::views::reverse)
        largest.booleanOper(AcDb::kBoolSubtract, *island);
}

RegionList ListOf(std::unique_ptr<AcDbRegion> region)
{
    RegionList list;
    if (region)
        list.push_back(std::move(region));
    return list;
}

} // namespace

bool CHatchUtil::IsIsland(int loopType)
{
    // Other flags are masked away: kOutermost must be set and kTextbox clear.
    return (loopType & (HatchLoop::kOutermost | HatchLoop::kTextbox)) == HatchLoop::kOutermost;
}

void CHatchUtil::Merge(RegionList more, RegionList& regions, std::optional<int> failureColor)
{
    for (auto& region : more) {
        // Only the front region is tried. The first region put into an empty list becomes that
        // front and keeps its colour.
        if (!regions.empty() && regions.front()->booleanOper(AcDb::kBoolUnite, *region) == Acad::eOk)
            continue;
        if (!regions.empty() && failureColor)
            region->setColorIndex(*failureColor);
        regions.push_back(std::move(region));
    }
}

std::unique_ptr<AcDbRegion> CHatchUtil::United(RegionList regions)
{
    RegionList united;
    Merge(std::move(regions), united);
    // Regions that could not be united with the first are dropped here.
    return united.empty() ? nullptr : std::move(united.front());
}

RegionList CHatchUtil::InnerOnes(const RegionList& regions, bool ofLaterOnly)
{
    RegionList inner;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // Starting at i + 1 compares a region with later ones only, so each pair is tested from
        // one side.
        if (LiesWithin(*regions[i], regions, ofLaterOnly ? i + 1 : 0))
            inner.push_back(Clone(*regions[i]));
    }
    return inner;
}

RegionList CHatchUtil::IslandsOf(const HatchLoop& loop)
{
    RegionList found;
    if (loop.isPolyline()) {
        for (const AcDbPolyline& ring : RingsOf(loop))
            PolyLine2Reg(&ring, loop.type, found);
        // When rings lie inside others, those alone are the islands; otherwise the union of all
        // the rings is one island.
        if (RegionList inner = InnerOnes(found, false); !inner.empty())
            return inner;
    } else {
        HatchEdge2Reg(loop.edges, loop.type, found);
    }
    std::ranges::reverse(found);
    return loop.isPolyline() ? ListOf(United(std::move(found))) : std::move(found);
}

void CHatchUtil::GetHatchReg(const AcDbObjectId& id, RegionList& regions)
{
    const auto hatch = OpenForRead<AcDbHatch>(id);
    if (!hatch)
        return;
    // A hatch that yields its own region needs no work on its loops or islands.
    if (auto area = hatch->getRegionArea()) {
        Merge(ListOf(std::move(area)), regions);
        return;
    }

    RegionList islands;
    for (int i = 0; i < hatch->numLoops(); ++i) {
        const HatchLoop loop = hatch->getLoopAt(i);
        if (loop.type & HatchLoop::kTextIsland)
            continue;
        if (IsIsland(loop.type)) {
            std::ranges::move(IslandsOf(loop), std::back_inserter(islands));
        } else if (loop.isPolyline()) {
            for (const AcDbPolyline& ring : RingsOf(loop))
                PolyLine2Reg(&ring, loop.type, regions);
        } else {
            HatchEdge2Reg(loop.edges, loop.type, regions);
        }
    }
    // Waits for all loops, since an island may come before the loop around it.
    CutOut(islands, regions);
}

std::unique_ptr<AcDbRegion> CHatchUtil::GetHatchReg(const AcDbObjectIdArray& hatches)
{
    RegionList united;
    for (const AcDbObjectId id : hatches) {
        const auto hatch = OpenForRead<AcDbHatch>(id);
        // The loop type is not looked at, which is why islands end up filled. A hatch that does
        // not open is passed over.
        for (int i = 0; hatch && i < hatch->numLoops(); ++i) {
            if (const HatchLoop loop = hatch->getLoopAt(i); !loop.isPolyline()) {
                Merge(ListOf(HatchEdge2Reg(loop.edges)), united);
            } else {
                for (const AcDbPolyline& ring : RingsOf(loop))
                    Merge(ListOf(PolyLine2Reg(&ring)), united);
            }
        }
    }
    // This second pass tries again to unite what failed earlier, as the first region may have
    // grown since.
    return United(std::move(united));
}
