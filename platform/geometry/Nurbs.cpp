/*
 * Checks, builds, evaluates and cuts rational B-spline curves. Whether the data is given or fitted
 * through points, it passes through create, which refuses bad input and clamps the knots, so that
 * the curve begins and ends at its outer control points. Evaluation and knot insertion find their
 * interval with spanOf, and cutting inserts knots until the ends can be split off. Reversing,
 * cutting and transforming return new curves and leave the old one alone.
 */
#include "platform/geometry/Nurbs.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace {

// Sizes the fixed arrays in Nurbs::at, so create must refuse any higher degree.
constexpr int kHighestDegree = 25;

// std::isfinite is overloaded and cannot be handed to an algorithm by name.
bool IsFinite(double value)
{
    return std::isfinite(value);
}

// The direction in which a curve leaves the first of its points when the drawing gives none: that of the parabola
// through the first three, taken as evenly spaced, as other programs estimate it. Two points, or three in a row where
// that direction vanishes, leave along the first chord.
template <class Points>
AcGeVector3d EstimatedTangent(const Points& points)
{
    constexpr double kVanishing = 1e-9;
    const AcGeVector3d first = points[1] - points[0];
    const AcGeVector3d tangent = points.size() > 2 ? first * 3 - (points[2] - points[1]) : first;
    return (tangent.length() <= first.length() * kVanishing ? first : tangent).normal();
}

// The derivatives at the points of the cubic spline through them; see Nurbs::through.
std::vector<AcGeVector3d> SolveDerivatives(const std::vector<AcGePoint3d>& points, const AcGeVector3d& startTangent,
                                           const AcGeVector3d& endTangent, bool closed)
{
    // Needs at least two points, with neighbours apart, since chords are divided by their lengths.
    const std::size_t last = points.size() - 1;
    const auto chord = [&](std::size_t i) { return points[i + 1] - points[i]; };
    std::vector<AcGeVector3d> d(points.size());
    const auto smooth = [&](std::size_t before, std::size_t after) {
        // Keeps the second derivative continuous at the point. The shorter chord counts for more:
        // with 1 before and 3 after, the one before gets 3/4.
        const double share = chord(after).length() / (chord(before).length() + chord(after).length());
        return ((chord(before).normal() * 3 - d[before]) * share +
                (chord(after).normal() * 3 - d[after + 1]) * (1 - share)) /
               2;
    };
    const AcGeVector3d start = startTangent.isZeroLength() ? EstimatedTangent(points) : startTangent.normal();
    // The estimate on the reversed points looks back into the curve, so it is negated to point
    // forward.
    const AcGeVector3d end =
        endTangent.isZeroLength() ? -EstimatedTangent(points | std::views::reverse) : endTangent.normal();
    // Each sweep at least halves the error, and this way the closed case needs no solver of its own.
    constexpr int kSweeps = 54;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        // A closed curve ignores the tangents and treats its first and last point as one, joining
        // the last chord to the first. The point list must therefore end where it began.
        d[0] = closed ? smooth(last - 1, 0) : start;
        for (std::size_t i = 1; i < last; ++i)
            d[i] = smooth(i - 1, i);
        d[last] = closed ? d[0] : end;
    }
    return d;
}

} // namespace

std::optional<Nurbs> Nurbs::create(int degree, std::vector<AcGePoint3d> controlPoints, std::vector<double> knots,
                                   std::vector<double> weights)
{
    const std::size_t count = controlPoints.size();
    // Sizes are checked before the knots are indexed below. A cubic with 4 points needs 8 knots.
    if (degree < 1 || degree > kHighestDegree || count <= std::size_t(degree) || knots.size() != count + degree + 1)
        return std::nullopt;
    // The usable range runs from knots[degree] to knots[count] and must have some length.
    if (!std::ranges::all_of(knots, IsFinite) || !std::ranges::is_sorted(knots) || knots[degree] >= knots[count])
        return std::nullopt;
    if ((!weights.empty() && weights.size() != count) ||
        !std::ranges::all_of(weights, [](double weight) { return weight > 0 && IsFinite(weight); }))
        return std::nullopt;

    Nurbs curve;
    curve.m_degree = degree;
    curve.m_points = std::move(controlPoints);
    curve.m_knots = std::move(knots);
    // Equal weights cancel out, so they are dropped; an empty list means that all are 1.
    if (std::ranges::any_of(weights, [&](double weight) { return weight != weights.front(); }))
        curve.m_weights = std::move(weights);
    return curve.clampedTo(curve.m_knots[degree], curve.m_knots[count]);
}

std::optional<Nurbs> Nurbs::through(std::span<const AcGePoint3d> fitPoints, const AcGeVector3d& startTangent,
                                    const AcGeVector3d& endTangent, bool closed)
{
    std::vector<AcGePoint3d> points;
    const auto add = [&](const AcGePoint3d& point) {
        // Repeated points are skipped, because a chord without length has no direction.
        if (points.empty() || !points.back().isEqualTo(point, 1e-8))
            points.push_back(point);
    };
    std::ranges::for_each(fitPoints, add);
    if (points.size() < 2)
        return std::nullopt;
    // Adds nothing if the points already end at the first one.
    if (closed)
        add(fitPoints.front());

    const std::vector<AcGeVector3d> d = SolveDerivatives(points, startTangent, endTangent, closed);
    std::vector<AcGePoint3d> control{points.front()};
    std::vector<double> knots(4, 0.0);
    double before = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const AcGeVector3d chord = points[i + 1] - points[i];
        const double after = chord.length();
        const AcGeVector3d bend = chord.normal() * 3 - d[i] * 2 - d[i + 1];
        // The control point that belongs to the knots before, at and after point i. At the first
        // point `before` is 0 and it becomes the plain Bezier handle, a third of the chord length
        // along d[0].
        control.push_back(points[i] + (d[i] * (after - before) - bend * before) / 3);
        knots.push_back(knots.back() + after);
        before = after;
    }
    control.push_back(points.back() - d.back() * (before / 3));
    control.push_back(points.back());
    // Knots are running chord lengths, four deep at both ends. Three points with chords 2 and 3
    // give 0,0,0,0,2,5,5,5,5 for five control points.
    knots.resize(knots.size() + 3, double(knots.back()));
    return create(3, std::move(control), std::move(knots));
}

// The knot interval of some length that holds the parameter; at the end of the range, the last one.
std::size_t Nurbs::spanOf(double param) const
{
    const auto first = m_knots.begin() + m_degree + 1, last = m_knots.begin() + std::ptrdiff_t(m_points.size());
    // With knots 0,0,0,0,2,5,5,5,5 of a cubic, 1 gives interval 3, while 2 and the end 5 give
    // interval 4.
    const auto above = param < *last ? std::upper_bound(first, last, param) : std::lower_bound(first, last, *last);
    return std::size_t(above - m_knots.begin()) - 1;
}

Nurbs::Sample Nurbs::at(double param) const
{
    param = std::clamp(param, startParam(), endParam());
    const std::size_t first = spanOf(param) - m_degree;
    // Working relative to a nearby control point keeps digits when the coordinates are large.
    const AcGePoint3d& origin = m_points[first];

    // De Boor's scheme in homogeneous coordinates. Its last two points span the tangent.
    std::array<double, kHighestDegree + 1> x, y, z, w;
    for (int i = 0; i <= m_degree; ++i) {
        w[i] = m_weights.empty() ? 1 : m_weights[first + i];
        const AcGeVector3d weighted = (m_points[first + i] - origin) * w[i];
        x[i] = weighted.x, y[i] = weighted.y, z[i] = weighted.z;
    }
    AcGeVector3d slope;
    double weightSlope = 0;
    for (int level = 1; level <= m_degree; ++level) {
        // Runs downward, since each value overwrites its own place and still needs its lower
        // neighbour from the level before.
        for (int i = m_degree; i >= level; --i) {
            const double low = m_knots[first + i], width = m_knots[first + i + m_degree + 1 - level] - low;
            if (level == m_degree) {
                // Must be taken before the last blend below overwrites x[i].
                slope = AcGeVector3d(x[i] - x[i - 1], y[i] - y[i - 1], z[i] - z[i - 1]) * (m_degree / width);
                weightSlope = (w[i] - w[i - 1]) * (m_degree / width);
            }
            const double share = (param - low) / width;
            for (auto* values : {&x, &y, &z, &w})
                (*values)[i] = (*values)[i - 1] + share * ((*values)[i] - (*values)[i - 1]);
        }
    }
    const AcGeVector3d offset = AcGeVector3d(x[m_degree], y[m_degree], z[m_degree]) / w[m_degree];
    // The quotient rule: the weight's own slope is taken out of the weighted one.
    return {origin + offset, (slope - offset * weightSlope) / w[m_degree]};
}

void Nurbs::insertKnot(double param)
{
    const std::size_t span = spanOf(param);
    m_points.insert(m_points.begin() + std::ptrdiff_t(span), AcGePoint3d(m_points[span]));
    if (!m_weights.empty())
        m_weights.insert(m_weights.begin() + std::ptrdiff_t(span), double(m_weights[span]));
    // Runs downward so that point i - 1 is still the old one. The new knot goes in only
    // afterwards, because the shares need the old knots.
    for (std::size_t i = span; i > span - m_degree; --i) {
        double share = (param - m_knots[i]) / (m_knots[i + m_degree] - m_knots[i]);
        if (!m_weights.empty()) {
            const double mixed = std::lerp(m_weights[i - 1], m_weights[i], share);
            // Weights pull the blend: with weights 1 and 3 and a share of 0.5, the mixed weight is
            // 2 and the share becomes 0.75.
            share *= m_weights[i] / mixed;
            m_weights[i] = mixed;
        }
        m_points[i] = m_points[i - 1] + (m_points[i] - m_points[i - 1]) * share;
    }
    m_knots.insert(m_knots.begin() + std::ptrdiff_t(span) + 1, param);
}

// Needs from < to, both within the range. Cutting 0,0,0,0,2,5,5,5,5 to 0..2 inserts 2 twice more,
// keeps four points and the knots 0,0,0,0,2,2,2,5, and then sets the last knot to 2.
Nurbs Nurbs::clampedTo(double from, double to) const
{
    Nurbs curve = *this;
    for (const double end : {from, to})
        for (auto have = std::ranges::count(m_knots, end); have < m_degree; ++have)
            curve.insertKnot(end);

    const auto first = std::ranges::upper_bound(curve.m_knots, from) - curve.m_knots.begin() - m_degree - 1;
    const auto last = std::ranges::lower_bound(curve.m_knots, to) - curve.m_knots.begin();
    const auto keep = [first](auto& values, std::ptrdiff_t end) {
        if (!values.empty())
            values = {values.begin() + first, values.begin() + end};
    };
    keep(curve.m_points, last);
    keep(curve.m_weights, last);
    keep(curve.m_knots, last + m_degree + 1);
    curve.m_knots.front() = from;
    curve.m_knots.back() = to;
    return curve;
}

std::optional<Nurbs> Nurbs::part(double from, double to) const
{
    // A request beyond the curve is cut back to its range; if no length remains, there is no part.
    from = std::max(from, startParam());
    to = std::min(to, endParam());
    return from < to ? std::optional(clampedTo(from, to)) : std::nullopt;
}

Nurbs Nurbs::reversed() const
{
    Nurbs curve = *this;
    std::ranges::reverse(curve.m_points);
    std::ranges::reverse(curve.m_weights);
    std::ranges::reverse(curve.m_knots);
    // Mirrors the knots within the same range, which makes them rise again: an inner knot at 2 of
    // 0..5 moves to 3.
    for (double& knot : curve.m_knots)
        knot = startParam() + (endParam() - knot);
    return curve;
}

Nurbs Nurbs::transformed(const AcGeMatrix3d& matrix) const
{
    Nurbs curve = *this;
    // Moving the control points moves the whole curve under an affine map, so weights, knots and
    // parameters stay valid.
    for (AcGePoint3d& point : curve.m_points)
        point = matrix * point;
    return curve;
}
