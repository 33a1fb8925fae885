/*
 * Builds level regions from closed loops, tells where points and other regions lie, and combines
 * regions by Boolean operations. Loops enter through addLoop, which sets their direction and
 * height, so that the sign of a loop's area tells outline from hole. A Boolean operation cuts the
 * edges of both regions into one arrangement and keeps those with the result on one side only;
 * fromLoops then nests the traced loops again.
 */
#include "platform/geometry/PlanarRegion.h"

#include "platform/geometry/Arrangement.h"
#include "platform/geometry/Faces.h"
#include "platform/geometry/Numerics.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>

namespace {

// Whether a ray from the point to the right crosses the edge an odd number of times. An end at the ray's height
// counts as below it, so that neighbouring edges agree.
bool CrossesRay(const CurvePiece& edge, const AcGePoint3d& point)
{
    if (edge.isLine()) {
        const AcGeVector2d start = To2d(edge.startPoint() - point), end = To2d(edge.endPoint() - point);
        // The ends must lie on different sides of the ray's line; the cross product then tells
        // whether it is met to the right. For ends at (1, -1) and (1, 1) from the point it is 2
        // and the edge rises, so it counts; at (-1, -1) and (-1, 1) it is -2, so it does not.
        return (start.y > 0) != (end.y > 0) && (start.crossProduct(end) > 0) == (end.y > 0);
    }
    const auto height = [&](double t) { return edge.pointAt(t).y - point.y; };
    // Between turning points the height only rises or only falls, so each stretch meets the ray's
    // line at most once.
    std::vector<double> stops = TurningParams(edge, AcGeVector3d::kYAxis);
    stops.push_back(edge.endParam());
    bool odd = false;
    double from = edge.startParam();
    for (const double to : stops) {
        const double atFrom = height(from), atTo = height(to);
        if ((atFrom > 0) != (atTo > 0) && edge.pointAt(FindRoot(height, from, to, atFrom, atTo)).x > point.x)
            odd = !odd;
        from = to;
    }
    return odd;
}

// Which sides of an edge of an arrangement belong to a region.
struct Sides {
    bool left = false, right = false;
};

bool Apply(BooleanOperation operation, bool inFirst, bool inSecond)
{
    switch (operation) {
    case BooleanOperation::Unite:
        return inFirst || inSecond;
    case BooleanOperation::Intersect:
        return inFirst && inSecond;
    case BooleanOperation::Subtract:
        break;
    }
    return inFirst && !inSecond;
}

// For the region whose edges are the curves from `firstCurve` up to `endCurve`.
std::vector<Sides> SidesWithin(const PlanarRegion& region, const Arrangement& arrangement, int firstCurve, int endCurve)
{
    // Edges that coincide share the entry of their `original`; the entries of the others stay
    // false on both sides and never become a border.
    const auto& edges = arrangement.edges();
    std::vector<Sides> sides(edges.size());
    for (const Arrangement::Edge& edge : edges)
        if (edge.curve >= firstCurve && edge.curve < endCurve)
            (edge.opposed ? sides[edge.original].right : sides[edge.original].left) = true;
    // Away from the region's own edges both sides give the same answer, so one test at the middle
    // serves for both.
    for (int e = 0; e < std::ssize(edges); ++e)
        if (edges[e].original == e && !sides[e].left && !sides[e].right)
            sides[e].left = sides[e].right = region.classify(arrangement.midPoint(edges[e]), 0) == Containment::Inside;
    return sides;
}

// For regions of one loop each that do not cross, but may touch.
bool Encloses(const PlanarRegion& outer, const PlanarRegion& inner)
{
    // Also keeps a loop from enclosing itself or an equal one.
    if (outer.area() <= inner.area())
        return false;
    // A sample on the boundary says nothing, as the loops may touch. Since they do not cross, the
    // first one off it speaks for the whole loop.
    for (const CurvePiece& edge : inner.loops().front())
        for (const double share : {0.5, 0.21})
            if (const auto where = outer.classify(edge.pointAt(std::lerp(edge.startParam(), edge.endParam(), share)));
                where != Containment::Boundary)
                return where == Containment::Inside;
    return false;
}

} // namespace

PlanarRegion::PlanarRegion(CurveChain loop)
{
    addLoop(std::move(loop), false);
}

void PlanarRegion::addLoop(CurveChain loop, bool isHole)
{
    const double area = SignedArea(loop);
    // Written this way round so that an area that is not a number is dropped along with zero.
    if (!(std::abs(area) > 0))
        return;
    // The first loop sets the height for the rest. It has to be an outline, as elevation() reads
    // the extents and holes do not extend them.
    const double z = isEmpty() ? loop.front().startPoint().z : elevation();
    for (CurvePiece& edge : loop)
        if (edge.startPoint().z != z || !edge.isLevel())
            edge = edge.projected(z);
    // A clockwise square of side 2 has the area -4: as an outline it is reversed and adds 4 to
    // m_area, as a hole it stays and takes 4 away.
    m_loops.push_back((area < 0) == isHole ? std::move(loop) : ReversedChain(loop));
    m_area += isHole ? -std::abs(area) : std::abs(area);
    if (!isHole)
        m_extents.addExt(ChainExtents(m_loops.back()));
}

PlanarRegion PlanarRegion::fromLoops(std::vector<CurveChain> loops)
{
    if (loops.size() == 1)
        return PlanarRegion(std::move(loops.front()));
    std::vector<PlanarRegion> rings;
    std::vector<SpatialIndex::Entry> boxes;
    for (CurveChain& loop : loops) {
        if (PlanarRegion ring(std::move(loop)); !ring.isEmpty()) {
            // The key is the index that the ring is about to get, so this must come before the
            // ring is added.
            boxes.push_back({rings.size(), ring.extents()});
            rings.push_back(std::move(ring));
        }
    }
    const SpatialIndex index(boxes);
    std::vector<bool> isHole(rings.size());
    std::vector<std::vector<std::size_t>> holes(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        auto around = index.query(rings[i].extents());
        std::erase_if(around, [&](SpatialIndex::Key j) { return !Encloses(rings[j], rings[i]); });
        // With nested loops of areas 100, 50 and 10, the second has one around it and is a hole of
        // the first; the third has two and is an outline again. A hole goes to the smallest loop
        // around it.
        isHole[i] = around.size() % 2 == 1;
        if (isHole[i])
            holes[std::ranges::min(around, {}, [&](SpatialIndex::Key j) { return rings[j].area(); })].push_back(i);
    }
    PlanarRegion region;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (isHole[i])
            continue;
        // Loops are moved out only once all nesting is settled, because Encloses reads them.
        region.addLoop(std::move(rings[i].m_loops.front()), false);
        for (const std::size_t hole : holes[i])
            region.addLoop(std::move(rings[hole].m_loops.front()), true);
    }
    return region;
}

std::vector<CurvePiece> PlanarRegion::edges() const
{
    std::vector<CurvePiece> all;
    for (const CurveChain& loop : m_loops)
        all.insert(all.end(), loop.begin(), loop.end());
    return all;
}

std::vector<PlanarRegion> PlanarRegion::parts() const
{
    std::vector<PlanarRegion> result;
    for (const CurveChain& loop : m_loops) {
        if (result.empty() || SignedArea(loop) > 0)
            result.emplace_back(loop);
        else
            result.back().addLoop(loop, true);
    }
    return result;
}

double PlanarRegion::perimeter() const
{
    double length = 0;
    for (const CurveChain& loop : m_loops)
        length += ChainLength(loop);
    return length;
}

AcGePoint3d PlanarRegion::centroid() const
{
    if (isEmpty())
        return {};
    const AcGePoint3d origin = m_loops.front().front().startPoint();
    AcGeVector3d moment;
    for (const CurveChain& loop : m_loops) {
        // The moment is relative to the loop's own start, so it is shifted to the common origin by
        // the offset times the area.
        const AreaMoments own = MomentsOf(loop);
        moment += To3d(own.moment) + (loop.front().startPoint() - origin) * own.area;
    }
    return origin + moment / m_area;
}

Containment PlanarRegion::classify(const AcGePoint3d& point, double tolerance) const
{
    const AcGePoint3d level(point.x, point.y, elevation());
    const AcDbExtents near = AcDbExtents(level, level).padded(tolerance);
    if (!m_extents.overlaps(near))
        return Containment::Outside;
    bool inside = false;
    for (const CurveChain& loop : m_loops) {
        for (const CurvePiece& edge : loop) {
            // A curve can bulge out of the box of its end points, so the box rules out lines only.
            const bool mayTouch = !edge.isLine() || AcDbExtents(edge.startPoint(), edge.endPoint()).overlaps(near);
            if (mayTouch && edge.paramAt(level, tolerance))
                return Containment::Boundary;
            // Distant edges count too, as the ray has no end. From within a hole it crosses an
            // even number of edges in all, which gives Outside.
            inside ^= CrossesRay(edge, level);
        }
    }
    return inside ? Containment::Inside : Containment::Outside;
}

bool PlanarRegion::contains(const PlanarRegion& other) const
{
    if (other.isEmpty() || !m_extents.padded(kJoinTolerance).contains(other.m_extents))
        return other.isEmpty();
    // A quick way to a no; only the subtraction below proves that nothing lies outside.
    for (const CurvePiece& edge : other.m_loops.front())
        if (classify(edge.midPoint(), kJoinTolerance) == Containment::Outside)
            return false;
    return other.combinedFromAbove(BooleanOperation::Subtract, *this).empty();
}

std::optional<PlanarRegion> PlanarRegion::transformed(const AcGeMatrix3d& matrix) const
{
    constexpr double kLevel = 1e-9;
    // The limit grows with the scale: at 1000 the two heights may add up to 1e-6.
    if (std::abs(matrix.xAxis().z) + std::abs(matrix.yAxis().z) > kLevel * matrix.scale())
        return std::nullopt;
    PlanarRegion result;
    // Holes are recognised before the transformation, since mirroring flips the sign of the area;
    // addLoop restores the directions.
    for (const CurveChain& loop : m_loops)
        result.addLoop(TransformedChain(loop, matrix), m_loops.size() > 1 && SignedArea(loop) < 0);
    return result;
}

std::optional<PlanarRegion> PlanarRegion::combined(BooleanOperation operation, const PlanarRegion& other) const
{
    if (!isEmpty() && !other.isEmpty() && std::abs(elevation() - other.elevation()) > kTouchTolerance)
        return std::nullopt;
    const PlanarRegion result = fromLoops(combinedFromAbove(operation, other));
    const double z = isEmpty() ? other.elevation() : elevation();
    return z == 0 ? result : result.transformed(AcGeMatrix3d::translation({0, 0, z}));
}

std::vector<CurveChain> PlanarRegion::combinedFromAbove(BooleanOperation operation, const PlanarRegion& other) const
{
    std::vector<CurvePiece> curves = edges();
    // SidesWithin tells the regions apart by position: this region's curves come first.
    const int ownCount = int(curves.size());
    std::ranges::move(other.edges(), std::back_inserter(curves));
    const Arrangement arrangement(curves, kJoinTolerance);
    const std::vector<Sides> own = SidesWithin(*this, arrangement, 0, ownCount);
    const std::vector<Sides> others = SidesWithin(other, arrangement, ownCount, int(curves.size()));

    // Side 2e is the left of edge e, side 2e + 1 its right.
    const auto isInResult = [&](int side) {
        const Sides &a = own[side / 2], &b = others[side / 2];
        return side % 2 ? Apply(operation, a.right, b.right) : Apply(operation, a.left, b.left);
    };
    std::vector<bool> isBorder(own.size());
    // Where two united squares share an edge, each fills one side, so both sides are in the result
    // and the edge vanishes.
    for (int e = 0; e < std::ssize(own); ++e)
        isBorder[e] = isInResult(2 * e) != isInResult(2 * e + 1);
    std::vector<CurveChain> loops;
    for (Arrangement::Loop& loop : arrangement.loops(std::move(isBorder)))
        if (isInResult(loop.firstSide))
            loops.push_back(std::move(loop.chain));
    return loops;
}
