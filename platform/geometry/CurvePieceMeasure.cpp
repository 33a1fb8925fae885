// Points, parameters, distances and extents of curve pieces: by formula on lines and arcs, numerically on the rest.
#include "platform/geometry/CurvePiece.h"
#include "platform/geometry/Numerics.h"

#include <algorithm>

namespace {

// In radians, about 14 degrees. It limits the steps of arcs too, through their number.
constexpr double kGentleTurn = 0.25;

// Appends the parameters after `from`, up to `to`, halving while the direction changes much.
void AddGentleSteps(const CurvePiece& curve, double from, double to, int halvings, std::vector<double>& steps)
{
    // The direction is taken just before `to`, because at a knot with a corner the one at `to`
    // itself may belong to the next stretch. `halvings` bounds the recursion where a sharp turn
    // never gets gentle.
    if (halvings > 0 && curve.derivativeAt(from).angleTo(curve.derivativeAt(std::nextafter(to, from))) > kGentleTurn) {
        AddGentleSteps(curve, from, (from + to) / 2, halvings - 1, steps);
        AddGentleSteps(curve, (from + to) / 2, to, halvings - 1, steps);
    } else {
        steps.push_back(to);
    }
}

// The integral of the speed. Callers stay within one gentle step, where the speed has no jump to
// upset the integration.
double StepLength(const CurvePiece& curve, double from, double to)
{
    double length = 0;
    Integrate(from, to, [&](double t, double weight) { length += weight * curve.derivativeAt(t).length(); });
    return length;
}

double NearestBySearch(const CurvePiece& curve, const AcGePoint3d& point)
{
    // The step ends stay in the list beside the roots, as the nearest point may be an end or a
    // corner, where nothing crosses zero.
    std::vector<double> candidates = curve.gentleSteps();
    // Half the slope of the squared distance, so it is 0 where the line to the point is square to
    // the curve.
    const auto receding = [&](double t) { return (curve.pointAt(t) - point).dotProduct(curve.derivativeAt(t)); };
    // `count` is fixed beforehand, since the roots are appended to the very list that is being
    // walked.
    for (std::size_t i = 1, count = candidates.size(); i < count; ++i)
        AddRoot(receding, candidates[i - 1], candidates[i], candidates);
    return std::ranges::min(candidates, {}, [&](double t) { return (curve.pointAt(t) - point).lengthSqrd(); });
}

double DistanceFromChord(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end)
{
    return CurvePiece::line(start, end).closestPoint(point).distanceTo(point);
}

} // namespace

AcGePoint3d CurvePiece::midPoint() const
{
    return isLine() ? MidPoint(m_start, m_end) : pointAt((startParam() + endParam()) / 2);
}

bool CurvePiece::isClosed() const
{
    // The ends of a tiny arc touch as well, so a conic must also have swept more than half a turn.
    if (conic())
        return endParam() - startParam() > kPi && m_start.isEqualTo(m_end, kTouchTolerance);
    return !isLine() && m_start.isEqualTo(m_end, kTouchTolerance);
}

bool CurvePiece::isLevel() const
{
    // Compared exactly, without tolerance. For a spline, level control points are enough, because
    // the curve is a weighted mean of them.
    if (conic())
        return conic()->major.z == 0 && conic()->minor.z == 0;
    if (nurbs())
        return std::ranges::all_of(nurbs()->controlPoints(), [&](const AcGePoint3d& p) { return p.z == m_start.z; });
    return m_start.z == m_end.z;
}

double CurvePiece::bulge(const AcGeVector3d& normal) const
{
    if (!isArc())
        return 0;
    return std::copysign(std::tan((endParam() - startParam()) / 4), conic()->normal().dotProduct(normal));
}

// The ends are answered from the stored points before any formula, so that ends set by `withEnds`
// come back unchanged.
AcGePoint3d CurvePiece::pointAt(double param) const
{
    if (param == startParam())
        return m_start;
    if (param == endParam())
        return m_end;
    if (isLine())
        return m_start + (m_end - m_start).normal() * param;
    return nurbs() ? nurbs()->at(param).point : conic()->pointAt(param);
}

AcGeVector3d CurvePiece::derivativeAt(double param) const
{
    if (isLine())
        return (m_end - m_start).normal();
    if (nurbs())
        return nurbs()->at(param).derivative;
    return conic()->minor * std::cos(param) - conic()->major * std::sin(param);
}

std::optional<double> CurvePiece::paramAt(const AcGePoint3d& point, double tolerance) const
{
    const double param = closestParam(point);
    return pointAt(param).isEqualTo(point, tolerance) ? std::optional(param) : std::nullopt;
}

double CurvePiece::closestParam(const AcGePoint3d& point, bool extend) const
{
    const double from = startParam(), to = endParam();
    // An exact match with an end needs no search and is free of rounding. On a closed curve the
    // start wins.
    if (point == m_start)
        return from;
    if (point == m_end)
        return to;
    if (isLine()) {
        // `to` is the length of the line here, so the division makes a unit vector; a line without
        // length answers 0.
        const double along = to > 0 ? (point - m_start).dotProduct((m_end - m_start) / to) : 0;
        return extend ? along : std::clamp(along, from, to);
    }
    // A whole ellipse is built from the same start, so its parameters agree with those of this
    // piece.
    if (!isArc())
        return NearestBySearch(extend && conic() ? onConic(kind(), *conic(), from, kTwoPi) : *this, point);

    const AcGeVector3d radial = point - conic()->center;
    const double angle = std::atan2(radial.dotProduct(conic()->minor), radial.dotProduct(conic()->major));
    // Lifts the angle into the turn that begins at `from`, as a range may run past 2 pi.
    const double param = from + NormalizeAngle(angle - from);
    const double beforeStart = from + kTwoPi - param;
    // A point that rounding puts just before the start would otherwise land almost a whole turn
    // later, at the far end of a circle.
    if (beforeStart * conic()->radius() < kTouchTolerance / 10)
        return from;
    if (extend || param <= to)
        return param;
    // Off the arc, the end that is nearer by angle wins. For an arc from 0 to 90 degrees, a point
    // at 200 is 110 past the end and 160 before the start, so the end is taken.
    return param - to < beforeStart ? to : from;
}

AcGePoint3d CurvePiece::closestPoint(const AcGePoint3d& point, bool extend) const
{
    return pointAt(closestParam(point, extend));
}

double CurvePiece::distanceAt(double param) const
{
    param = std::clamp(param, startParam(), endParam());
    if (isLine())
        return param;
    if (isArc())
        return (param - startParam()) * conic()->radius();
    const std::vector<double> steps = gentleSteps();
    double distance = 0;
    // Whole steps are added up to the one that holds `param`, which counts only as far as `param`.
    for (std::size_t i = 1; i < steps.size() && steps[i - 1] < param; ++i)
        distance += StepLength(*this, steps[i - 1], std::min(steps[i], param));
    return distance;
}

double CurvePiece::paramAtDistance(double distance) const
{
    if (!(distance > 0))
        return startParam();
    // More than the length gives the end, and so does an arc of radius 0, where the division is
    // infinite.
    if (isLine() || isArc())
        return std::min(startParam() + distance / (isLine() ? 1 : conic()->radius()), endParam());
    const std::vector<double> steps = gentleSteps();
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const auto excess = [&](double t) { return StepLength(*this, steps[i - 1], t) - distance; };
        // Negative when the step is too short, and then its size is the distance still to go. For
        // 5 along steps of 3 and 4, the first leaves 2, and the root is sought in the second.
        const double atEnd = excess(steps[i]);
        if (atEnd >= 0)
            return FindRoot(excess, steps[i - 1], steps[i], -distance, atEnd);
        distance = -atEnd;
    }
    return endParam();
}

AcDbExtents CurvePiece::extents() const
{
    AcDbExtents box(m_start, m_end);
    if (isLine())
        return box;
    // Besides at its ends, a curve can reach furthest along an axis only where it turns back on
    // it. A level curve needs no look at Z.
    for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis})
        if (axis.z == 0 || !isLevel())
            for (const double param : TurningParams(*this, axis))
                box.addPoint(pointAt(param));
    return box;
}

void CurvePiece::flatten(double deviation, std::vector<AcGePoint3d>& points) const
{
    // Compared exactly, so pieces of a chain can be appended in turn without doubling the joints.
    if (points.empty() || points.back() != m_start)
        points.push_back(m_start);
    if (isLine())
        return points.push_back(m_end);

    constexpr double kMostChordsPerStep = 64;
    // A quarter of the way along, an even bow shows three quarters of its height, so 4/3 would
    // just do; the rest is reserve.
    const double margin = nurbs() ? 6 : 2; // a spline bends less evenly
    const std::vector<double> steps = gentleSteps();
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const AcGePoint3d start = pointAt(steps[i - 1]), end = pointAt(steps[i]);
        // The bow falls with the square of the number of chords. Two probes, as a step may hold an inflection.
        double bow = 0;
        for (const double share : {0.25, 0.75})
            bow = std::max(bow,
                           margin * DistanceFromChord(pointAt(std::lerp(steps[i - 1], steps[i], share)), start, end));
        // A bow of 9 times the deviation takes 3 chords. A deviation of 0 makes the quotient
        // infinite, and the cap holds it to 64.
        const int chords =
            bow > deviation ? int(std::ceil(std::fmin(std::sqrt(bow / deviation), kMostChordsPerStep))) : 1;
        for (int k = 1; k < chords; ++k)
            points.push_back(pointAt(std::lerp(steps[i - 1], steps[i], double(k) / chords)));
        points.push_back(end);
    }
}

std::vector<double> CurvePiece::gentleSteps() const
{
    constexpr int kMostHalvings = 6;
    std::vector<double> steps{startParam()};
    const auto divide = [&](double to, int count) {
        const double from = steps.back();
        // `from` is held because `steps` grows on the way; the last share is exactly 1, so the
        // stretch ends on `to` itself.
        for (int i = 1; i <= count; ++i)
            AddGentleSteps(*this, steps.back(), std::lerp(from, to, double(i) / count),
                           isLine() || isArc() ? 0 : kMostHalvings, steps);
    };
    if (nurbs()) {
        // A spline may lose smoothness at a knot, so each distinct one becomes a step end;
        // repeated knots are passed over. Several pieces per span are needed since only the
        // directions at the ends are compared, and an S-bend could look straight.
        for (const double knot : nurbs()->knots())
            if (knot > steps.back())
                divide(knot, nurbs()->degree() == 1 ? 1 : nurbs()->degree() + 1);
    } else {
        // A full turn gives 1 + int(25.1) = 26 steps, each just under the gentle turn.
        divide(endParam(), isLine() ? 1 : 1 + int(std::fmin(endParam() - startParam(), kTwoPi) / kGentleTurn));
    }
    return steps;
}
