// From curves to vertices and edges. ArrangementLoops.cpp walks around them.
#include "platform/geometry/Arrangement.h"

#include "platform/geometry/Groups.h"
#include "platform/geometry/Intersection.h"

#include <algorithm>
#include <map>

namespace {

// A place on a curve where an edge ends.
struct Cut {
    int curve;
    int node;
    double param;
};

// Collects the places where curves meet. Nodes 2c and 2c + 1 are the ends of curve c, the later ones are crossings;
// nodes that turn out to be one vertex are united under the lowest, so that a drawn end keeps its exact position.
class Meetings {
public:
    // All ends are added before the first crossing, which is what gives curve c the nodes 2c and
    // 2c + 1. Self-crossings come before the pairs, because meet() compares them.
    Meetings(const CurveChain& curves, double tolerance) : m_curves(curves), m_tolerance(tolerance)
    {
        for (const CurvePiece& curve : curves) {
            const int start = addNode(curve.startPoint()), end = addNode(curve.endPoint());
            if (coincide(start, end))
                unite(start, end);
        }
        for (int c = 0; c < std::ssize(curves); ++c)
            if (curves[c].nurbs())
                meetItself(c);
        for (const auto& [a, b] : NearPairs(curves, tolerance))
            meet(a, b);
    }

    // With their nodes as vertices.
    std::vector<Arrangement::Edge> edges()
    {
        std::vector<Arrangement::Edge> edges;
        edges.reserve(m_curves.size() + m_cuts.size());
        Groups<Cut> cuts(m_curves.size(), m_cuts, [](const Cut& cut) { return cut.curve; });
        for (int c = 0; c < std::ssize(m_curves); ++c) {
            const CurvePiece& curve = m_curves[c];
            Cut reached{c, 2 * c, curve.startParam()};
            const auto advance = [&](const Cut& cut) {
                // A stretch that stays within the tolerance becomes one vertex instead of an edge.
                // The middle is tested as well because a closed curve also has coinciding ends: a
                // circle of radius 5 without cuts has its middle 10 away and stays an edge from a
                // vertex to itself.
                if (coincide(reached.node, cut.node) &&
                    curve.pointAt((reached.param + cut.param) / 2).isEqualTo(m_points[cut.node], 4 * m_tolerance))
                    unite(reached.node, cut.node);
                else
                    edges.push_back({c, reached.node, cut.node, reached.param, cut.param, int(edges.size())});
                reached = cut;
            };
            std::ranges::sort(cuts[c], {}, &Cut::param);
            std::ranges::for_each(cuts[c], advance);
            advance({c, 2 * c + 1, curve.endParam()});
        }
        // Done at the end, as stretches of later curves may still have united nodes of earlier
        // edges.
        for (Arrangement::Edge& edge : edges) {
            edge.start = root(edge.start);
            edge.end = root(edge.end);
        }
        return edges;
    }

    // To be called after edges(), which compares the points. United nodes keep their places in the
    // list, so edge ends index it directly and some vertices may have no edge.
    std::vector<AcGePoint3d> takePoints() { return std::move(m_points); }

private:
    int addNode(const AcGePoint3d& point)
    {
        m_points.push_back(point);
        return m_parents.emplace_back(int(m_parents.size()));
    }
    int root(int node)
    {
        // Halves the path on the way, so that later look-ups are short.
        while (m_parents[node] != node)
            node = m_parents[node] = m_parents[m_parents[node]];
        return node;
    }
    void unite(int a, int b)
    {
        a = root(a), b = root(b);
        m_parents[std::max(a, b)] = std::min(a, b);
    }
    // Compares the nodes' own points, not those of their roots.
    bool coincide(int a, int b) const { return (m_points[a] - m_points[b]).lengthSqrd() <= m_tolerance * m_tolerance; }

    // Joins an end of one curve to the other curve, if it lies on it.
    bool joinEnd(int end, int other)
    {
        // Ends are tried first: meeting at an end needs no cut, whereas an end in the middle of
        // the other curve cuts it there with its own node.
        for (const int otherEnd : {2 * other, 2 * other + 1}) {
            if (coincide(end, otherEnd)) {
                unite(end, otherEnd);
                return true;
            }
        }
        const auto param = m_curves[other].paramAt(m_points[end], m_tolerance);
        if (param)
            m_cuts.push_back({other, end, *param});
        return param.has_value();
    }

    int addCrossing(int a, int b, const Crossing& crossing)
    {
        const int node = addNode(crossing.point);
        m_cuts.push_back({a, node, crossing.firstParam});
        m_cuts.push_back({b, node, crossing.secondParam});
        return node;
    }

    void meet(int a, int b)
    {
        // Added rather than combined with ||, so that all four ends are tried.
        const int joined = joinEnd(2 * a, b) + joinEnd(2 * a + 1, b) + joinEnd(2 * b, a) + joinEnd(2 * b + 1, a);
        // Two lines joined at an end either meet nowhere else or overlap, and then their ends have
        // already cut the overlap. On one axis, 0 to 10 and 4 to 15 give 0-4, 4-10, 4-10 and
        // 10-15; markRepeatedEdges() then pairs the double one.
        if (joined > 0 && m_curves[a].isLine() && m_curves[b].isLine())
            return;
        for (const Crossing& crossing : Intersect(m_curves[a], m_curves[b], Extend::Neither, m_tolerance))
            addCrossing(a, b, crossing);
        // A doubled spline has no crossings with its double, not even where both cross themselves.
        if (m_selfCrossings.contains(a) && m_selfCrossings.contains(b))
            for (const int one : m_selfCrossings[a])
                for (const int other : m_selfCrossings[b])
                    if (coincide(one, other))
                        unite(one, other);
    }

    // A spline may cross itself, but not within a stretch that turns by less than half a circle.
    void meetItself(int c)
    {
        // In radians. The turn is noticed up to one step late, so the limit stays well below pi.
        constexpr double kSafeTurn = 2;
        const CurvePiece& curve = m_curves[c];
        const std::vector<double> steps = curve.gentleSteps();
        std::vector<double> breaks;
        double turned = 0;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            turned += curve.derivativeAt(steps[i - 1]).angleTo(curve.derivativeAt(steps[i]));
            if (turned > kSafeTurn) {
                breaks.push_back(steps[i]);
                turned = 0;
            }
        }
        const CurveChain parts = curve.split(breaks);
        // Neighbouring parts share their break, which is no crossing. The parameters found on the
        // parts are used as those of the whole curve.
        for (const auto& [i, j] : NearPairs(parts, m_tolerance))
            for (const Crossing& crossing : Intersect(parts[i], parts[j], Extend::Neither, m_tolerance))
                if (j != i + 1 || !crossing.point.isEqualTo(parts[i].endPoint(), m_tolerance))
                    m_selfCrossings[c].push_back(addCrossing(c, c, crossing));
    }

    // Not owned: the chain must outlive this object.
    const CurveChain& m_curves;
    double m_tolerance;
    std::vector<AcGePoint3d> m_points;
    std::vector<int> m_parents;
    std::vector<Cut> m_cuts;
    std::map<int, std::vector<int>> m_selfCrossings;
};

} // namespace

Arrangement::Arrangement(CurveSpan curves, double tolerance) : m_tolerance(tolerance)
{
    m_curves.reserve(curves.size());
    for (const CurvePiece& curve : curves) {
        // A curve without a finite box gives way to a default piece instead of being left out, so
        // that Edge::curve still counts as the caller does.
        const AcDbExtents box = curve.extents();
        m_curves.push_back(std::isfinite(box.width() * box.height()) ? curve.projected() : CurvePiece());
    }
    Meetings meetings(m_curves, tolerance);
    m_edges = meetings.edges();
    m_vertices = meetings.takePoints();
    markRepeatedEdges();
}

void Arrangement::markRepeatedEdges()
{
    const auto pieceOf = [&](const Edge& edge) { return m_curves[edge.curve].part(edge.from, edge.to); };
    const auto coincide = [&](const Edge& a, const Edge& b) {
        // Both edges come from one group and share their lower vertex, so the higher one settles
        // it.
        if (std::max(a.start, a.end) != std::max(b.start, b.end))
            return false;
        if (m_curves[a.curve].isLine() && m_curves[b.curve].isLine())
            return true;
        // With both ends shared, the middle tells an arc from its chord or from the arc on the
        // other side.
        return pieceOf(b).paramAt(midPoint(a), 4 * m_tolerance).has_value();
    };
    const auto areOpposed = [&](const Edge& a, const Edge& b) {
        if (a.start != a.end)
            return a.start != b.start;
        // A closed edge has the same start either way, so the sense of its area decides.
        return SignedArea(CurveChain{pieceOf(a)}) * SignedArea(CurveChain{pieceOf(b)}) < 0;
    };
    std::vector<int> all(m_edges.size());
    std::iota(all.begin(), all.end(), 0);
    Groups<int> byVertex(m_vertices.size(), all, [&](int e) { return std::min(m_edges[e].start, m_edges[e].end); });
    for (std::size_t vertex = 0; vertex < m_vertices.size(); ++vertex) {
        const std::span<int> group = byVertex[vertex];
        for (auto later = group.begin(); later != group.end(); ++later) {
            Edge& edge = m_edges[*later];
            const auto same = std::find_if(group.begin(), later, [&](int e) { return coincide(edge, m_edges[e]); });
            if (same != later) {
                // Takes over the original of the match: if 9 matches 7, whose original is 4, it
                // gets 4 too, and its sense is measured against 4.
                edge.original = m_edges[*same].original;
                edge.opposed = areOpposed(edge, m_edges[edge.original]);
            }
        }
    }
}
