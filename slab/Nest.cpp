// The no-fit polygon is the Minkowski sum of A and of B mirrored through the origin, worked out on an integer grid.
#include "slab/Nest.h"

#include "base/Rounding.h"
#include "platform/geometry/Extents.h"

#include <boost/polygon/polygon.hpp>

#include <algorithm>

namespace bp = boost::polygon;

namespace {

using Ring = std::vector<double>;
using GridPoint = bp::point_data<int>;
using GridRing = std::vector<GridPoint>;
using GridPolygon = bp::polygon_with_holes_data<int>;
using GridSet = bp::polygon_set_data<int>;

// A tenth of the range of an int, which leaves room for sums.
constexpr double kGridReach = 214748367.9;

struct Kernel {
    Ring a, b;
    std::vector<Ring> holesOfA;
    std::vector<Ring> rings, holes;
} g_kernel;

Ring Slice(const std::vector<double>& values, std::size_t first, int count)
{
    Ring ring;
    for (int i = 0; i < count; ++i)
        ring.push_back(values.at(first + i));
    return ring;
}

AcDbExtents BoundsWithOrigin(const Ring& ring)
{
    AcDbExtents bounds(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2)
        bounds.addPoint({ring[i], ring[i + 1], 0});
    return bounds;
}

double GridScale(const Ring& a, const Ring& b)
{
    const AcDbExtents ofA = BoundsWithOrigin(a), ofB = BoundsWithOrigin(b);
    const AcGePoint3d low = ofA.minPoint() + ofB.minPoint().asVector(),
                      high = ofA.maxPoint() + ofB.maxPoint().asVector();
    return kGridReach / std::max({1.0, high.x, high.y, -low.x, -low.y});
}

void Insert(GridSet& set, const GridRing& ring, bool subtract = false)
{
    if (ring.size() >= 3)
        set.insert(bp::polygon_data<int>(ring.begin(), ring.end()), subtract);
}

GridRing OnGrid(const Ring& ring, double scale)
{
    GridRing points;
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2)
        points.emplace_back(TruncateToInt(ring[i] * scale), TruncateToInt(ring[i + 1] * scale));
    return points;
}

std::vector<GridPolygon> PolygonsOf(const GridSet& set)
{
    std::vector<GridPolygon> polygons;
    set.get(polygons);
    return polygons;
}

// The outer ring, then the holes. A polygon that comes out of a set repeats the first point of each.
std::vector<GridRing> RingsOf(const GridPolygon& polygon)
{
    std::vector<GridRing> rings{GridRing(polygon.begin(), polygon.end())};
    for (auto hole = polygon.begin_holes(); hole != polygon.end_holes(); ++hole)
        rings.emplace_back(hole->begin(), hole->end());
    return rings;
}

GridPoint Sum(const GridPoint& p, const GridPoint& q)
{
    return {p.x() + q.x(), p.y() + q.y()};
}

// The parallelogram that each edge of one ring sweeps along each edge of the other.
void InsertSweeps(GridSet& sum, const GridRing& p, const GridRing& q)
{
    for (std::size_t i = 1; i < p.size(); ++i)
        for (std::size_t j = 1; j < q.size(); ++j)
            Insert(sum, {Sum(q[j - 1], p[i]), Sum(q[j - 1], p[i - 1]), Sum(q[j], p[i - 1]), Sum(q[j], p[i])});
}

void InsertMoved(GridSet& sum, GridPolygon polygon, const GridPoint& offset)
{
    sum.insert(bp::convolve(polygon, offset));
}

GridSet MinkowskiSum(const GridSet& a, const GridSet& b)
{
    GridSet sum;
    const std::vector<GridPolygon> partsOfB = PolygonsOf(b);
    for (const GridPolygon& first : PolygonsOf(a)) {
        for (const GridPolygon& second : partsOfB) {
            for (const GridRing& p : RingsOf(first))
                for (const GridRing& q : RingsOf(second))
                    InsertSweeps(sum, p, q);
            // The sweeps miss the places where one shape lies wholly inside the other.
            InsertMoved(sum, first, *second.begin());
            InsertMoved(sum, second, *first.begin());
        }
    }
    return sum;
}

void CopySizes(const std::vector<Ring>& rings, std::vector<int>& sizes)
{
    for (std::size_t i = 0; i < rings.size(); ++i)
        sizes.at(i) = static_cast<int>(rings[i].size());
}

void CopyValues(const std::vector<Ring>& rings, std::vector<double>& values)
{
    std::size_t next = 0;
    for (const Ring& ring : rings)
        for (const double value : ring)
            values.at(next++) = value;
}

} // namespace

void CNest::setData(int sizeA, const std::vector<double>& a, int holeCount, const std::vector<int>& holeSizes,
                    const std::vector<double>& holes, int sizeB, const std::vector<double>& b)
{
    g_kernel = {.a = Slice(a, 0, sizeA), .b = Slice(b, 0, sizeB)};
    std::size_t next = 0;
    for (int hole = 0; hole < holeCount; ++hole)
        next += g_kernel.holesOfA.emplace_back(Slice(holes, next, holeSizes.at(hole))).size();
}

void CNest::calculateNFP()
{
    if (g_kernel.b.size() < 2)
        return;
    const double scale = GridScale(g_kernel.a, g_kernel.b);
    GridSet a, mirroredB;
    Insert(a, OnGrid(g_kernel.a, scale));
    for (const Ring& hole : g_kernel.holesOfA)
        Insert(a, OnGrid(hole, scale), true);
    Insert(mirroredB, OnGrid(g_kernel.b, -scale));

    for (const GridPolygon& polygon : PolygonsOf(MinkowskiSum(a, mirroredB))) {
        bool isOuter = true;
        for (const GridRing& points : RingsOf(polygon)) {
            Ring& ring = (std::exchange(isOuter, false) ? g_kernel.rings : g_kernel.holes).emplace_back();
            for (const GridPoint& point : points)
                ring.insert(ring.end(), {point.x() / scale + g_kernel.b[0], point.y() / scale + g_kernel.b[1]});
        }
    }
}

void CNest::getSizes1(std::vector<int>& counts)
{
    counts.at(0) = static_cast<int>(g_kernel.rings.size());
    counts.at(1) = static_cast<int>(g_kernel.holes.size());
}

void CNest::getSizes2(std::vector<int>& ringSizes, std::vector<int>& holeSizes)
{
    CopySizes(g_kernel.rings, ringSizes);
    CopySizes(g_kernel.holes, holeSizes);
}

void CNest::getResults(std::vector<double>& rings, std::vector<double>& holes)
{
    CopyValues(g_kernel.rings, rings);
    CopyValues(g_kernel.holes, holes);
}
