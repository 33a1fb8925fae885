// The faces of a drawing are more than its products: there are slivers, small marks, and frames around several pieces.
#include "cadutil/RegionFilter.h"

#include "base/Rounding.h"
#include "cadutil/CADUtil.h"
#include "cadutil/FaceWidth.h"
#include "platform/database/Region.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>

namespace {

bool IsSpeck(const AcDbRegion& region)
{
    constexpr double kSmallestArea = 1000;
    return region.area() < kSmallestArea;
}

void DropSmall(RegionList& regions, bool filter)
{
    const int smallest = CCADUtil::GetMiniSize(), squareX = CCADUtil::GetMiniSizeX(),
              squareY = CCADUtil::GetMiniSizeY();
    std::erase_if(regions, [&](const auto& region) {
        const AcDbExtents& box = region->shape().extents();
        const double width = RoundHalfUp(box.width()), height = RoundHalfUp(box.height());
        const bool isSmallSquare = width < squareX && height < squareY && width == height;
        if (width <= smallest || height <= smallest || (filter && (isSmallSquare || IsSpeck(*region))))
            return true;
        // A face no wider than that across itself is a joint or a sliver, however it runs. Its width is rounded as the
        // box's sides are, so that a face square to the axes is judged alike either way.
        return !HasRoomFor(region->shape(), smallest + 0.5);
    });
}

bool Encloses(const PlanarRegion& outer, const PlanarRegion& inner)
{
    constexpr double kAreaOutside = 0.001, kPlainlyOutside = 0.5;
    if (!CCADUtil::ExtInclude(inner.extents(), outer.extents()))
        return false;
    // Most neighbours show that they are outside without a boolean.
    for (const CurvePiece& edge : inner.loops().front())
        if (outer.classify(edge.midPoint(), kPlainlyOutside) == Containment::Outside)
            return false;
    const auto rest = inner.combined(BooleanOperation::Subtract, outer);
    return rest && rest->area() < kAreaOutside;
}

void DropFrames(RegionList& regions)
{
    std::vector<const AcDbRegion*> all;
    std::ranges::transform(regions, std::back_inserter(all), [](const auto& region) { return region.get(); });
    for (const std::size_t frame : FindFrames(all))
        regions[frame].reset();
    std::erase(regions, nullptr);
}

} // namespace

std::vector<std::size_t> FindFrames(std::vector<const AcDbRegion*> regions)
{
    std::vector<SpatialIndex::Entry> centers;
    centers.reserve(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (const AcDbExtents& box = regions[i]->shape().extents(); !box.isEmpty())
            centers.push_back({i, {box.center(), box.center()}});
    const SpatialIndex index(centers);

    std::vector<std::size_t> frames;
    for (std::size_t i = regions.size(); i-- > 0;) {
        const PlanarRegion& shape = regions[i]->shape();
        const auto isEnclosed = [&](std::size_t j) {
            return j != i && regions[j] && Encloses(shape, regions[j]->shape());
        };
        if (std::ranges::any_of(index.query(shape.extents()), isEnclosed)) {
            frames.push_back(i);
            regions[i] = nullptr;
        }
    }
    return frames;
}

void CCADUtil::GetAllRegionsId(RegionList regions, AcDbObjectIdArray& ids, int filter)
{
    if (regions.size() > 1) {
        DropSmall(regions, filter);
        DropFrames(regions);
    } else if (filter) {
        std::erase_if(regions, [](const auto& region) { return IsSpeck(*region); });
    }
    AddAllToModelSpace(EntityList(std::make_move_iterator(regions.rbegin()), std::make_move_iterator(regions.rend())),
                       ids);
}
