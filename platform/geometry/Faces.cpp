/*
 * Finds the areas that curves enclose. The curves go into an arrangement, whose loops are told
 * apart by the sign of their area: positive ones bound a face, the others run round the outside of
 * connected curves. One function returns every face; the other picks the smallest around a point
 * and uses the outside loops as its islands.
 */
#include "platform/geometry/Faces.h"

#include "platform/geometry/Arrangement.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>

namespace {

std::vector<Arrangement::Loop> AllLoops(const Arrangement& arrangement)
{
    const auto& edges = arrangement.edges();
    // Only edges that name themselves as their original are marked for the walk.
    std::vector<bool> isOriginal(edges.size());
    for (int e = 0; e < std::ssize(edges); ++e)
        isOriginal[e] = edges[e].original == e;
    return arrangement.loops(std::move(isOriginal));
}

// For outlines that do not cross.
bool LiesInside(const PlanarRegion& inner, const PlanarRegion& outer)
{
    // One point speaks for the whole outline, since without crossings all of it lies on the same
    // side.
    return outer.classify(inner.loops().front().front().midPoint()) == Containment::Inside;
}

std::vector<PlanarRegion> Outermost(const std::vector<PlanarRegion>& outlines)
{
    std::vector<SpatialIndex::Entry> boxes;
    for (const PlanarRegion& outline : outlines)
        boxes.push_back({boxes.size(), outline.extents()});
    const SpatialIndex index(boxes);
    std::vector<PlanarRegion> outermost;
    for (const PlanarRegion& outline : outlines) {
        const auto encloses = [&](SpatialIndex::Key i) {
            // The area test comes first because it is cheap, and it keeps an outline from being
            // compared with itself.
            return outlines[i].area() > outline.area() && LiesInside(outline, outlines[i]);
        };
        if (std::ranges::none_of(index.query(outline.extents()), encloses))
            outermost.push_back(outline);
    }
    return outermost;
}

} // namespace

std::vector<PlanarRegion> FacesFromCurves(CurveSpan curves, double tolerance)
{
    const Arrangement arrangement(curves, tolerance);
    std::vector<Arrangement::Loop> loops = AllLoops(arrangement);
    std::ranges::stable_sort(loops, {}, &Arrangement::Loop::firstSide);
    std::vector<PlanarRegion> faces;
    faces.reserve(loops.size());
    for (auto& [chain, firstSide] : loops) {
        if (!(SignedArea(chain) > 0))
            continue;
        // Sides are numbered in pairs, so half the number is the edge. The whole face is lifted to
        // the start height of the curve behind that one edge.
        if (const double z = curves[arrangement.edges()[firstSide / 2].curve].startPoint().z; z != 0)
            chain = TransformedChain(chain, AcGeMatrix3d::translation({0, 0, z}));
        faces.emplace_back(std::move(chain));
    }
    return faces;
}

std::optional<FaceWithIslands> FaceAround(CurveSpan curves, const AcGePoint3d& point, double tolerance)
{
    std::optional<PlanarRegion> smallest;
    std::vector<PlanarRegion> outlines;
    for (Arrangement::Loop& loop : AllLoops(Arrangement(curves, tolerance))) {
        const bool isFace = SignedArea(loop.chain) > 0;
        PlanarRegion region(std::move(loop.chain));
        if (region.isEmpty())
            continue;
        if (!isFace)
            outlines.push_back(std::move(region));
        else if ((!smallest || region.area() < smallest->area()) && region.classify(point) != Containment::Outside)
            smallest = std::move(region);
    }
    // A point on the border of the smallest face belongs to no face; a larger one around it is not
    // used instead.
    if (!smallest || smallest->classify(point) == Containment::Boundary)
        return std::nullopt;
    // Drops the outlines elsewhere and the one round the face itself; `Outermost` then drops
    // islands within islands.
    std::erase_if(outlines, [&](const PlanarRegion& outline) { return !LiesInside(outline, *smallest); });
    return FaceWithIslands{std::move(*smallest), Outermost(outlines)};
}
