// In a convex face of a few straight edges, as most joints and slivers are, the largest disc is found exactly. In any
// other, it is looked for by halving squares. No point of a square lies deeper inside the face than its centre plus its
// half diagonal; nor, when the square lies between two edges, deeper than half their distances added, which is half the
// width of a strip. So most of the face is passed over in a few large squares, and a narrow face is ruled out before
// its ridge is searched closely. The deepest squares are tried first, so that a stone shows its room at once.
#include "cadutil/FaceWidth.h"

#include "platform/geometry/PlanarRegion.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

namespace {

// Curved edges are followed by chords this close to them.
constexpr double kDeviation = 0.001;
// Half of what a disc may fall short and still fit: a point this much shallower counts, and squares whose half
// diagonal is below it are not halved again.
constexpr double kShortfall = 0.0025;
// A face with more edges than this finds those near a point through an index.
constexpr std::size_t kFewEdges = 64;
// A face whose width differs from the disc's by a hair along a great length could keep the search going for long; after
// this many squares it is given the room, and is judged as it would be by its box.
constexpr std::size_t kMostSquares = 200'000;

struct Segment {
    AcGePoint2d a, b;
};

double DistanceToSegment(const AcGePoint2d& p, const Segment& s)
{
    const AcGeVector2d along = s.b - s.a;
    const double squared = along.x * along.x + along.y * along.y;
    const AcGeVector2d from = p - s.a;
    const double share = squared > 0 ? std::clamp((from.x * along.x + from.y * along.y) / squared, 0.0, 1.0) : 0.0;
    return p.distanceTo(s.a + along * share);
}

// How far the point lies from the segment's line on the face's side, its left; nothing when it lies beyond an end.
std::optional<double> Beside(const AcGePoint2d& p, const Segment& s)
{
    const AcGeVector2d along = s.b - s.a, from = p - s.a;
    const double length = along.length(), foot = from.x * along.x + from.y * along.y;
    if (!(length > 0) || foot < 0 || foot > length * length)
        return std::nullopt;
    return (along.x * from.y - along.y * from.x) / length;
}

// Whether the segment crosses the ray from the point towards rising x. An end on the ray counts on one side only.
bool CrossesRay(const AcGePoint2d& p, const Segment& s)
{
    if ((s.a.y > p.y) == (s.b.y > p.y))
        return false;
    return s.a.x + (p.y - s.a.y) / (s.b.y - s.a.y) * (s.b.x - s.a.x) > p.x;
}

struct Square {
    AcGePoint2d center;
    double halfDiagonal;
    double depth;   // of the centre, negative outside the face
    double deepest; // that any point of the square may lie

    bool operator<(const Square& other) const { return deepest < other.deepest; }
};

// The edges of a face as chords, in coordinates from the corner of its box, which keeps survey coordinates exact.
class Boundary {
public:
    explicit Boundary(const PlanarRegion& face) : m_origin(face.extents().minPoint())
    {
        std::vector<AcGePoint3d> points;
        for (const CurveChain& loop : face.loops()) {
            points.clear();
            for (const CurvePiece& edge : loop)
                edge.flatten(kDeviation, points);
            for (std::size_t i = 1; i < points.size(); ++i)
                m_segments.push_back({local(points[i - 1]), local(points[i])});
        }
        m_right = face.extents().width() + 1;
        if (m_segments.size() > kFewEdges) {
            std::vector<SpatialIndex::Entry> boxes;
            boxes.reserve(m_segments.size());
            for (std::size_t i = 0; i < m_segments.size(); ++i)
                boxes.push_back({i, AcDbExtents(To3d(m_segments[i].a), To3d(m_segments[i].b))});
            m_index.emplace(boxes);
        }
    }

    AcGePoint2d local(const AcGePoint3d& point) const { return {point.x - m_origin.x, point.y - m_origin.y}; }

    // Depths beyond the sought one need not be known exactly.
    Square square(const AcGePoint2d& center, double halfDiagonal, double sought) const
    {
        const double reach = sought + halfDiagonal;
        std::vector<std::size_t> near;
        if (m_index) {
            for (const SpatialIndex::Key key : m_index->query(Around(center, reach)))
                near.push_back(key);
        } else {
            for (std::size_t i = 0; i < m_segments.size(); ++i)
                near.push_back(i);
        }
        double distance = reach;
        std::optional<std::size_t> nearest;
        for (const std::size_t i : near) {
            if (const double to = DistanceToSegment(center, m_segments[i]); to < distance) {
                distance = to;
                nearest = i;
            }
        }
        const double depth = isInside(center) ? distance : -distance;
        Square result{center, halfDiagonal, depth, depth + halfDiagonal};
        // Only a square that is small beside the sought disc can lie between two edges.
        if (nearest && result.deepest >= sought && halfDiagonal < 2 * sought)
            for (const std::size_t i : near)
                if (i != *nearest)
                    result.deepest =
                        std::min(result.deepest, deepestBetween(result, m_segments[*nearest], m_segments[i]));
        return result;
    }

private:
    static AcDbExtents Around(const AcGePoint2d& p, double reach)
    {
        return AcDbExtents(To3d(p), To3d(p)).padded(reach);
    }

    bool isInside(const AcGePoint2d& p) const
    {
        bool inside = false;
        if (m_index) {
            for (const SpatialIndex::Key key : m_index->query(AcDbExtents(To3d(p), To3d(AcGePoint2d(m_right, p.y)))))
                inside ^= CrossesRay(p, m_segments[key]);
        } else {
            for (const Segment& segment : m_segments)
                inside ^= CrossesRay(p, segment);
        }
        return inside;
    }

    // Where all corners lie beside both segments and on the face's side of them, every point of the square does, and
    // lies no deeper than the nearer of the two, which is at most half of both added. Elsewhere no bound.
    static double deepestBetween(const Square& square, const Segment& first, const Segment& second)
    {
        const double half = square.halfDiagonal / std::sqrt(2.0);
        double deepest = -std::numeric_limits<double>::infinity();
        for (const double dx : {-half, half}) {
            for (const double dy : {-half, half}) {
                const AcGePoint2d corner = square.center + AcGeVector2d(dx, dy);
                const auto one = Beside(corner, first), other = Beside(corner, second);
                if (!one || !other || *one < 0 || *other < 0)
                    return std::numeric_limits<double>::infinity();
                deepest = std::max(deepest, (*one + *other) / 2);
            }
        }
        return deepest;
    }

    AcGePoint3d m_origin;
    double m_right = 0;
    std::vector<Segment> m_segments;
    std::optional<SpatialIndex> m_index;
};

double Determinant(const std::array<std::array<double, 3>, 3>& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Or runs straight on. Both are of unit length.
bool TurnsLeft(const AcGeVector2d& from, const AcGeVector2d& to)
{
    constexpr double kStraight = 1e-9;
    const double turn = from.x * to.y - from.y * to.x;
    return turn > kStraight || (turn > -kStraight && from.x * to.x + from.y * to.y > 0);
}

// The radius of the largest disc in a convex face of a few straight edges, such as most joints and slivers; nothing for
// any other face. The disc touches three edges, or two parallel ones and a third, so each three are tried.
std::optional<double> ConvexInradius(const PlanarRegion& face)
{
    constexpr std::size_t kMostEdges = 12;
    constexpr double kSingular = 1e-9, kRoundOff = 1e-7;
    if (face.loops().size() != 1 || face.loops().front().size() > kMostEdges)
        return std::nullopt;
    struct Edge {
        AcGeVector2d inward;
        double offset; // of the edge's line along `inward`
    };
    const AcGePoint3d& origin = face.extents().minPoint();
    std::vector<Edge> edges;
    std::optional<AcGeVector2d> first, previous;
    for (const CurvePiece& piece : face.loops().front()) {
        if (!piece.isLine())
            return std::nullopt;
        const AcGeVector2d along(piece.endPoint().x - piece.startPoint().x, piece.endPoint().y - piece.startPoint().y);
        if (!(along.length() > 0))
            continue;
        const AcGeVector2d unit = along / along.length(), inward(-unit.y, unit.x);
        // The area lies to the left of every edge, so a convex outline turns left or runs straight on at each corner.
        if (previous && !TurnsLeft(*previous, unit))
            return std::nullopt;
        previous = unit;
        first = first.value_or(unit);
        edges.push_back(
            {inward, inward.x * (piece.startPoint().x - origin.x) + inward.y * (piece.startPoint().y - origin.y)});
    }
    if (edges.size() < 3 || !TurnsLeft(*previous, *first))
        return std::nullopt;

    double best = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            for (std::size_t k = j + 1; k < edges.size(); ++k) {
                // The point as far from the three lines, inside: inward . p - r = offset for each.
                using Rows = std::array<std::array<double, 3>, 3>;
                Rows rows;
                const std::array<const Edge*, 3> three{&edges[i], &edges[j], &edges[k]};
                for (std::size_t row = 0; row < 3; ++row)
                    rows[row] = {three[row]->inward.x, three[row]->inward.y, -1};
                const double whole = Determinant(rows);
                if (std::abs(whole) < kSingular)
                    continue;
                std::array<double, 3> solution;
                for (std::size_t column = 0; column < 3; ++column) {
                    Rows replaced = rows;
                    for (std::size_t row = 0; row < 3; ++row)
                        replaced[row][column] = three[row]->offset;
                    solution[column] = Determinant(replaced) / whole;
                }
                const auto [x, y, r] = solution;
                const auto isWithin = [&](const Edge& edge) {
                    return edge.inward.x * x + edge.inward.y * y - edge.offset >= r - kRoundOff;
                };
                if (r > best && std::ranges::all_of(edges, isWithin))
                    best = r;
            }
        }
    }
    return best;
}

} // namespace

bool HasRoomFor(const PlanarRegion& face, double diameter)
{
    if (face.isEmpty())
        return false;
    const double radius = diameter / 2 - kShortfall;
    const AcDbExtents& box = face.extents();
    if (radius <= 0)
        return true;
    if (std::min(box.width(), box.height()) < 2 * radius)
        return false;

    if (const auto inradius = ConvexInradius(face))
        return *inradius >= radius;
    const Boundary boundary(face);
    // The centre of gravity lies deep inside most stones.
    if (boundary.square(boundary.local(face.centroid()), 0, radius).depth >= radius)
        return true;

    std::priority_queue<Square> squares;
    const double side = std::max(box.width(), box.height());
    squares.push(boundary.square(boundary.local(box.center()), side / std::sqrt(2.0), radius));
    for (std::size_t tried = 0; !squares.empty() && squares.top().deepest >= radius; ++tried) {
        const Square best = squares.top();
        squares.pop();
        if (best.depth >= radius || best.halfDiagonal < kShortfall || tried == kMostSquares)
            return true;
        const double quarter = best.halfDiagonal / std::sqrt(8.0);
        for (const double dx : {-quarter, quarter})
            for (const double dy : {-quarter, quarter})
                squares.push(boundary.square(best.center + AcGeVector2d(dx, dy), best.halfDiagonal / 2, radius));
    }
    return false;
}
