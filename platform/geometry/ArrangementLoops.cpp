// Walking around the faces of an arrangement: at every vertex, turn as far left as possible.
#include "platform/geometry/Arrangement.h"
#include "platform/geometry/Groups.h"
#include "platform/geometry/Numerics.h"

#include <algorithm>
#include <utility>

namespace {

// Rises with the angle of the direction, and is cheaper.
double PseudoAngle(const AcGeVector3d& direction)
{
    // Runs from 0 to 4 instead of 0 to 2 pi: right gives 0, up 1, left 2, down 3. A zero vector
    // counts as right.
    const double size = std::abs(direction.x) + std::abs(direction.y);
    const double share = size > 0 ? direction.x / size : 1;
    return direction.y < 0 ? 3 + share : 1 - share;
}

// One piece for two, where the second continues the first on the same line, circle or ellipse.
std::optional<CurvePiece> Merged(const CurvePiece& a, const CurvePiece& b)
{
    if (a.isLine() && b.isLine()) {
        const AcGeVector2d in = To2d(a.endPoint() - a.startPoint()), out = To2d(b.endPoint() - b.startPoint());
        // The cross product over the length of the sum is how far the shared point lies off the
        // merged line: (2, 1) and (2, -1) give 4 / 4 = 1. The dot product keeps a line that
        // doubles back from being merged.
        if (in.dotProduct(out) > 0 && std::abs(in.crossProduct(out)) <= kTouchTolerance * (in + out).length())
            return CurvePiece::line(a.startPoint(), b.endPoint());
    } else if (a.conic() && a.kind() == b.kind()) {
        const Conic &one = *a.conic(), &other = *b.conic();
        const AcGeTol tolerance(kTouchTolerance, kTouchTolerance);
        if (one.center.isEqualTo(other.center, tolerance) && one.major.isEqualTo(other.major, tolerance) &&
            one.minor.isEqualTo(other.minor, tolerance)) {
            // b may count its angle from another turn, so its sweep is added to a's end: 5 to 6
            // followed by -0.28 to 1 ends at 7.28. A closed result gets exactly one turn; the
            // exact comparison can work because chainOf() sets the ends to the vertices
            // themselves.
            const double to =
                a.startPoint() == b.endPoint() ? a.startParam() + kTwoPi : a.endParam() + b.endParam() - b.startParam();
            return a.part(a.startParam(), to).withEnds(a.startPoint(), b.endPoint());
        }
    }
    return std::nullopt;
}

void AppendMerging(CurveChain& chain, CurvePiece piece)
{
    if (auto merged = chain.empty() ? std::nullopt : Merged(chain.back(), piece))
        chain.back() = std::move(*merged);
    else
        chain.push_back(std::move(piece));
}

} // namespace

std::vector<Arrangement::Loop> Arrangement::loops(std::vector<bool> chosen) const
{
    dropDanglingEdges(chosen);
    // Also marks what has been walked: a side's entry is set to -1 when the walk passes it.
    std::vector<int> next = nextSides(chosen);

    // A walk that comes to a vertex twice (over a bridge, or where an island touches) is taken apart there.
    std::vector<Loop> loops;
    std::vector<int> path, placeInPath(m_vertices.size(), -1);
    for (int first = 0; first < std::ssize(next); ++first) {
        for (int side = first; next[side] >= 0; side = std::exchange(next[side], -1)) {
            placeInPath[tail(side)] = int(path.size());
            path.push_back(side);
            // side ^ 1 is the same edge the other way, so its tail is the head of side. If the
            // path has been there, everything since then is a closed loop.
            const int place = placeInPath[tail(side ^ 1)];
            if (place < 0)
                continue;
            const std::span<int> sides = std::span(path).subspan(place);
            for (const int passed : sides)
                placeInPath[tail(passed)] = -1;
            // A bridge is walked over and back, which leaves its two sides next to each other in
            // the path and encloses nothing.
            if (const bool isBridge = sides.front() == (side ^ 1); !isBridge)
                loops.push_back({chainOf(sides), std::ranges::min(sides)});
            path.resize(place);
        }
    }
    return loops;
}

void Arrangement::dropDanglingEdges(std::vector<bool>& chosen) const
{
    // At a vertex with one edge left, the exclusive-or of all its sides is that edge's side.
    std::vector<int> degree(m_vertices.size()), sides(m_vertices.size());
    // Exclusive-or undoes itself: sides 6 and 10 give 12, and taking out 6 gives 10 again.
    const auto count = [&](int edge, int change) {
        for (const int side : {2 * edge, 2 * edge + 1}) {
            degree[tail(side)] += change;
            sides[tail(side)] ^= side;
        }
    };
    for (int e = 0; e < std::ssize(m_edges); ++e) {
        const Edge& edge = m_edges[e];
        // A tiny closed edge has to be dropped here, because it counts twice at its vertex and so
        // does not show up as dangling.
        if (edge.start == edge.end && midPoint(edge).isEqualTo(m_vertices[edge.start], 10 * m_tolerance))
            chosen[e] = false;
        if (chosen[e])
            count(e, 1);
    }
    for (int start = 0; start < std::ssize(m_vertices); ++start) {
        // Dropping an edge can leave its other end dangling, so the loop follows the branch at
        // once; that makes a single pass over the vertices enough.
        for (int vertex = start; degree[vertex] == 1;) {
            const int side = sides[vertex];
            chosen[side / 2] = false;
            count(side / 2, -1);
            vertex = tail(side ^ 1);
        }
    }
}

// For each side the one that follows it around the face on its left; -1 for those not chosen.
std::vector<int> Arrangement::nextSides(const std::vector<bool>& chosen) const
{
    std::vector<int> sides, next(2 * m_edges.size(), -1);
    for (int side = 0; side < std::ssize(next); ++side)
        if (chosen[side / 2])
            sides.push_back(side);
    Groups<int> leaving(m_vertices.size(), sides, [&](int side) { return tail(side); });
    for (std::size_t vertex = 0; vertex < m_vertices.size(); ++vertex) {
        const std::span<int> fan = leaving[vertex];
        if (fan.size() > 2)
            sortAroundVertex(fan);
        // Arriving against fan[i], the walk leaves by its clockwise neighbour, which is the
        // sharpest left turn. With sides leaving east, north and west, a walk that comes in from
        // the north heads south and leaves east.
        for (std::size_t i = 0; i < fan.size(); ++i)
            next[fan[i] ^ 1] = fan[(i > 0 ? i : fan.size()) - 1];
    }
    return next;
}

// Counter-clockwise. Tangent curves leave in the same direction, so curves are ordered by where they leave a circle
// about the vertex: as edges do not cross, any circle that they all reach gives the same order.
void Arrangement::sortAroundVertex(std::span<int> sides) const
{
    const AcGePoint3d& vertex = m_vertices[tail(sides.front())];
    const auto curveOf = [&](int side) -> const CurvePiece& { return m_curves[m_edges[side / 2].curve]; };
    const auto paramAt = [&](int side, double share) {
        return std::lerp(m_edges[side / 2].from, m_edges[side / 2].to, side % 2 ? 1 - share : share);
    };
    const auto reach = [&](int side, double share) { return curveOf(side).pointAt(paramAt(side, share)) - vertex; };
    const auto sortBy = [&](const auto& direction) {
        std::ranges::sort(sides, {}, [&](int side) { return PseudoAngle(direction(side)); });
    };
    if (std::ranges::all_of(sides, [&](int side) { return curveOf(side).isLine(); }))
        return sortBy([&](int side) { return m_vertices[tail(side ^ 1)] - vertex; });

    constexpr double kProbedShare = 0.25;
    // The shortest reach gives a radius that all sides attain within their first quarter. An edge
    // that returns to the vertex has both its sides here, and a quarter keeps them on separate
    // stretches.
    double radius = reach(sides.front(), kProbedShare).length();
    for (const int side : sides)
        radius = std::min(radius, reach(side, kProbedShare).length());
    sortBy([&](int side) {
        // Is -radius at the vertex and not negative at the probed share, so a root lies between.
        const auto beyond = [&](double share) { return reach(side, share).length() - radius; };
        return reach(side, FindRoot(beyond, 0, kProbedShare, -radius, beyond(kProbedShare)));
    });
}

CurveChain Arrangement::chainOf(std::span<int> sides) const
{
    const auto continues = [&](int side, int following) {
        const Edge &edge = m_edges[side / 2], &other = m_edges[following / 2];
        // Edges along one curve are numbered in a row: side 6 goes on to 8, side 9 to 7.
        return edge.curve == other.curve && following == side + (side % 2 ? -2 : 2);
    };
    // Starts the loop where a run of edges begins, so that the run is not torn apart at the seam.
    std::size_t begin = 0;
    while (begin < sides.size() && continues(sides[(begin > 0 ? begin : sides.size()) - 1], sides[begin]))
        ++begin;
    std::ranges::rotate(sides, sides.begin() + std::ptrdiff_t(begin));

    CurveChain chain;
    chain.reserve(std::min<std::size_t>(sides.size(), 4));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const int first = sides[i];
        while (i + 1 < sides.size() && continues(sides[i], sides[i + 1]))
            ++i;
        const Edge &low = m_edges[std::min(first, sides[i]) / 2], &high = m_edges[std::max(first, sides[i]) / 2];
        const CurvePiece& curve = m_curves[low.curve];
        // A line needs nothing but its ends. Setting the exact vertices on the next line makes
        // neighbouring pieces meet without a gap.
        CurvePiece piece = curve.isLine() ? CurvePiece() : curve.part(low.from, high.to);
        piece = piece.withEnds(m_vertices[low.start], m_vertices[high.end]);
        AppendMerging(chain, first % 2 ? piece.reversed() : std::move(piece));
    }
    // The seam may also fall between two pieces of one line or arc. A single piece must not be
    // merged with itself.
    if (auto merged = chain.size() > 1 ? Merged(chain.back(), chain.front()) : std::nullopt) {
        chain.front() = std::move(*merged);
        chain.pop_back();
    }
    chain.shrink_to_fit();
    return chain;
}
