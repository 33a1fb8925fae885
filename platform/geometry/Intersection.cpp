// Lines and arcs are intersected by formula. An ellipse or spline is walked in gentle steps, looking for the zeros of
// its distance from the other curve. Either way the result is only a list of likely points, each then checked on both
// curves.
#include "platform/geometry/Intersection.h"

#include "platform/geometry/Limits.h"
#include "platform/geometry/Numerics.h"

#include <algorithm>

namespace {

using Points = std::vector<AcGePoint3d>;

// True for ellipses and splines. An ellipse does have a conic, but the formulas below handle only
// lines and circles, so it is walked like a spline.
bool IsFreeForm(const CurvePiece& curve)
{
    return !curve.isLine() && !curve.isArc();
}

// So far out, rounding is coarser than any tolerance, and a walk would find crossings in the noise at every step.
bool IsOutOfRange(const CurvePiece& curve)
{
    // IsAbsurd also holds for NaN, so a curve with a broken coordinate counts as out of range too.
    const auto isFar = [](const AcGePoint3d& point) { return IsAbsurd(point.asVector().length()); };
    if (curve.nurbs())
        return std::ranges::any_of(curve.nurbs()->controlPoints(), isFar);
    return curve.conic() && (isFar(curve.conic()->center) || IsAbsurd(curve.conic()->radius()));
}

// Holds a reference, so the curve must outlive the operand. With `extended` set, the nearest-point
// questions are answered for the curve drawn out beyond its ends.
struct Operand {
    const CurvePiece& curve;
    bool extended;

    double closestParam(const AcGePoint3d& point) const { return curve.closestParam(point, extended); }
    double distanceTo(const AcGePoint3d& point) const { return curve.closestPoint(point, extended).distanceTo(point); }
    CurvePiece whole() const
    {
        // The full turn begins at the curve's own start, so parameters on the drawn part stay the
        // same.
        return extended && curve.conic() ? curve.part(curve.startParam(), curve.startParam() + kTwoPi) : curve;
    }
};

// Solves for the share of `u` at which the endless lines meet. From (0,0)-(10,0) and (4,-2)-(4,3),
// cross is 50 and apart x v is 20, so the point lies at 0.4 of the first line, (4,0). It may lie
// beyond either end; Confirm decides that.
std::optional<AcGePoint3d> LineMeetsLine(const CurvePiece& a, const CurvePiece& b, double tolerance)
{
    // The cross product of a line with an offset is the distance times the line's length, so
    // liesAlong compares it with `tolerance * length` and needs no division.
    const AcGeVector2d u = To2d(a.endPoint() - a.startPoint()), v = To2d(b.endPoint() - b.startPoint());
    const AcGeVector2d apart = To2d(b.startPoint() - a.startPoint());
    const double lengthU = u.length(), lengthV = v.length(), cross = u.crossProduct(v);
    const auto liesAlong = [&](const AcGeVector2d& line, double length, const AcGeVector2d& start,
                               const AcGeVector2d& run) {
        return std::max(std::abs(line.crossProduct(start)), std::abs(line.crossProduct(start + run))) <=
               tolerance * length;
    };
    // Nearly parallel lines have no meeting, nor have lines of which the shorter stays within the
    // tolerance of the longer one's line. A line of zero length ends here as well, since 0 <= 0
    // holds, so the division below never sees a zero cross product.
    if (std::abs(cross) <= 1e-10 * lengthU * lengthV ||
        (lengthU > lengthV ? liesAlong(u, lengthU, apart, v) : liesAlong(v, lengthV, -apart, u)))
        return std::nullopt;
    AcGePoint3d point = a.startPoint() + To3d(u * (apart.crossProduct(v) / cross));
    // Level and upright lines, by far the most, meet without rounding.
    if (v.x == 0)
        point.x = b.startPoint().x;
    if (v.y == 0)
        point.y = b.startPoint().y;
    return point;
}

// The points at `halfChord` on either side of a foot, or the foot alone where the curves only graze.
Points AboutFoot(const AcGePoint3d& foot, const AcGeVector3d& along, double halfChordSqrd, bool grazing)
{
    if (grazing || !(halfChordSqrd > 0))
        return {foot};
    return {foot - along * std::sqrt(halfChordSqrd), foot + along * std::sqrt(halfChordSqrd)};
}

// With radius 5 and the foot 3 from the center, the squared half chord is 2 * 8 = 16, so the
// points lie 4 to either side. The line's derivative must have length one for this. A line that
// misses the circle still yields its foot, which Confirm then judges.
Points LineMeetsCircle(const CurvePiece& line, const Conic& circle, double tolerance)
{
    const AcGePoint3d foot = line.closestPoint(circle.center, true);
    const double radius = circle.radius(), distance = foot.distanceTo(circle.center);
    return AboutFoot(foot, line.derivativeAt(0), (radius - distance) * (radius + distance),
                     radius - distance <= tolerance);
}

Points CircleMeetsCircle(const Conic& a, const Conic& b, double tolerance)
{
    // The distance between the centers must not be zero; IntersectFlat turns such pairs away
    // first.
    const double ra = a.radius(), rb = b.radius(), distance = a.center.distanceTo(b.center);
    const AcGeVector3d toB = (b.center - a.center).normal();
    // How far from a's center the common chord crosses the line between the centers. For radii 13
    // and 15 at distance 14 it is (14 - 2 * 28 / 14) / 2 = 5, and the half chord is the root of 8
    // * 18, or 12. The clamp keeps the foot within circle a when the circles do not meet.
    const double along = std::clamp((distance + (ra - rb) * (ra + rb) / distance) / 2, -ra, ra);
    // The first term is small where the circles touch from outside, the second where one touches
    // the other from within.
    const bool grazing = std::min(ra + rb - distance, distance - std::abs(ra - rb)) <= tolerance;
    return AboutFoot(a.center + toB * along, {-toB.y, toB.x, 0}, (ra - along) * (ra + along), grazing);
}

// A range of parameters on one curve. FootOn ignores it for lines and arcs.
struct Stretch {
    double from, to;
};

// The point of a gentle stretch that is nearest to the given one, with the direction there. Lines and arcs are whole.
Nurbs::Sample FootOn(const CurvePiece& curve, const Stretch& stretch, const AcGePoint3d& point)
{
    double param = stretch.from;
    if (!IsFreeForm(curve)) {
        param = curve.closestParam(point, true);
    } else {
        // Half the rate at which the squared distance grows: negative while the curve still
        // approaches the point, zero at the foot.
        const auto receding = [&](double t) { return (curve.pointAt(t) - point).dotProduct(curve.derivativeAt(t)); };
        // Stops just short of the end, so that the derivative at a kink is still the one of this
        // stretch.
        const double last = std::nextafter(stretch.to, stretch.from), atFirst = receding(param),
                     atLast = receding(last);
        // If the curve already recedes at the start, the start is nearest; if it still approaches
        // at the end, the end is.
        if (atFirst < 0)
            param = atLast <= 0 ? last : FindRoot(receding, param, last, atFirst, atLast);
    }
    return {curve.pointAt(param), curve.derivativeAt(param).normal()};
}

// Adds the points of one step of `walker` where it crosses the stretch of `other` or comes closest to it.
void AddApproaches(const CurvePiece& walker, const Stretch& step, const CurvePiece& other, const Stretch& stretch,
                   double tolerance, Points& points)
{
    // The distance with a sign for the side of `other` on which the walker is. Where the foot is
    // held at an end of the stretch, it is measured from the tangent there, so a zero may lie off
    // the curve; the later checks drop it.
    const auto side = [&](double t) {
        const AcGePoint3d point = walker.pointAt(t);
        const auto [foot, direction] = FootOn(other, stretch, point);
        return To2d(direction).crossProduct(To2d(point - foot));
    };
    // Zero where the walker runs parallel to `other`, which is where the signed distance turns.
    const auto drift = [&](double t) {
        return To2d(FootOn(other, stretch, walker.pointAt(t)).derivative).crossProduct(To2d(walker.derivativeAt(t)));
    };
    // Each half of the step is searched on its own, because AddRoot sees only a change of sign and
    // would miss two turns in one interval.
    std::vector<double> stops{step.from}, roots;
    const double middle = (step.from + step.to) / 2;
    AddRoot(drift, step.from, middle, stops);
    AddRoot(drift, middle, step.to, stops);
    stops.push_back(step.to);
    // Between two stops the distance only rises or only falls, so a stop that touches is the only meeting near it.
    bool touchedBefore = false;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Signed distances of 2, -1, 3 at the stops give a root in both intervals; 2, 0, 3 give
        // only the middle stop, since the intervals beside a touching stop are not searched.
        const bool touches = std::abs(side(stops[i])) <= tolerance;
        if (touches)
            roots.push_back(stops[i]);
        else if (i > 0 && !touchedBefore)
            AddRoot(side, stops[i - 1], stops[i], roots);
        touchedBefore = touches;
    }
    for (const double root : roots)
        points.push_back(walker.pointAt(root));
}

// Three points do not bound a curved step, so the box grows by a quarter of its longer side to
// allow for the bulge. A box of 8 by 2 grows by 2, plus the tolerance.
AcDbExtents BoxOfStep(const CurvePiece& curve, const Stretch& step, double tolerance)
{
    AcDbExtents box(curve.pointAt(step.from), curve.pointAt(step.to));
    box.addPoint(curve.pointAt((step.from + step.to) / 2));
    return box.padded(std::max(box.width(), box.height()) / 4 + tolerance);
}

Points WalkAlong(const CurvePiece& walker, const Operand& operand, double tolerance)
{
    const CurvePiece other = operand.whole();
    const bool isSimple = !IsFreeForm(other);
    const std::vector<double> steps = walker.gentleSteps();
    // A line or arc is one stretch; the two zeros only make the loops below run once, with key 1.
    const std::vector<double> stretches = isSimple ? std::vector{0.0, 0.0} : other.gentleSteps();
    std::vector<SpatialIndex::Entry> boxes;
    // Key j stands for the stretch from stretches[j - 1] to stretches[j], so keys begin at 1.
    for (std::size_t j = 1; j < stretches.size(); ++j)
        boxes.push_back({j, isSimple ? other.extents().padded(tolerance)
                                     : BoxOfStep(other, {stretches[j - 1], stretches[j]}, tolerance)});
    const SpatialIndex index(boxes);

    Points points;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Stretch step{steps[i - 1], steps[i]};
        // The box of an endless line covers only its drawn part, so the index would miss crossings
        // beyond it. Such a line is tried against every step instead.
        const bool isEndless = other.isLine() && operand.extended;
        for (const auto j :
             isEndless ? std::vector<SpatialIndex::Key>{1} : index.query(BoxOfStep(walker, step, tolerance)))
            AddApproaches(walker, step, other, {stretches[j - 1], stretches[j]}, tolerance, points);
    }
    return points;
}

// Whether `a` stays on `b` for a while before or after the parameter.
bool RunsAlong(const Operand& a, double param, const Operand& b, double tolerance)
{
    const double shorter = std::min(a.curve.length(), b.curve.length());
    // A 32nd of the shorter length, turned into a parameter by the speed there: length 3.2 at
    // speed 2 gives a step of 0.05.
    const double step = shorter / 32 / a.curve.derivativeAt(param).length();
    const auto staysOn = [&](double t) {
        const AcGePoint3d point = a.curve.pointAt(t);
        // A probe that has not moved away from the crossing proves nothing, because any two curves
        // are close together where they meet.
        return !point.isEqualTo(a.curve.pointAt(param), 100 * tolerance) && b.distanceTo(point) <= tolerance;
    };
    return staysOn(param - step) || staysOn(param + step);
}

// The crossing at or next to a likely point, if both curves do reach it.
std::optional<Crossing> Confirm(const Operand& a, const Operand& b, AcGePoint3d point, double tolerance)
{
    // An end that is the crossing but for rounding is reported exactly.
    const double rounding = 1e-11 + 1e-15 * (std::abs(point.x) + std::abs(point.y));
    for (const AcGePoint3d* end :
         {&b.curve.startPoint(), &b.curve.endPoint(), &a.curve.startPoint(), &a.curve.endPoint()})
        if ((*end - point).lengthSqrd() <= rounding * rounding)
            point = *end;
    // Goes from the point to the first curve, from there to the second, and once back to the first
    // if the two are still apart. Unextended curves answer only with points of their own, so a
    // likely point beyond an end fails here.
    double first = a.closestParam(point);
    AcGePoint3d onFirst = a.curve.pointAt(first);
    const double second = b.closestParam(onFirst.isEqualTo(point, rounding) ? point : onFirst);
    const AcGePoint3d onSecond = b.curve.pointAt(second);
    if (!onFirst.isEqualTo(onSecond, tolerance)) {
        first = a.closestParam(onSecond);
        onFirst = a.curve.pointAt(first);
    }
    if (!onFirst.isEqualTo(onSecond, tolerance))
        return std::nullopt;
    // Prefers the given point, which may be an exact end, over the same point evaluated anew with
    // rounding.
    return Crossing{onFirst.isEqualTo(point, rounding) ? point : onFirst, first, second};
}

// Free-form curves come first, as only the walk can handle them. Two lines must not get here:
// after the first tests, the curve that is not a line is taken to have a conic.
Points LikelyPoints(const Operand& a, const Operand& b, double tolerance)
{
    if (IsFreeForm(a.curve))
        return WalkAlong(a.whole(), b, tolerance);
    if (IsFreeForm(b.curve))
        return WalkAlong(b.whole(), a, tolerance);
    if (a.curve.isLine())
        return LineMeetsCircle(a.curve, *b.curve.conic(), tolerance);
    if (b.curve.isLine())
        return LineMeetsCircle(b.curve, *a.curve.conic(), tolerance);
    return CircleMeetsCircle(*a.curve.conic(), *b.curve.conic(), tolerance);
}

// Both curves must lie flat at height 0. Lines are settled first by their formula; other pairs
// pass through likely points, Confirm and the merging of near duplicates.
std::vector<Crossing> IntersectFlat(const Operand& a, const Operand& b, double tolerance)
{
    if (a.curve.isLine() && b.curve.isLine()) {
        const auto point = LineMeetsLine(a.curve, b.curve, tolerance);
        const auto crossing = point ? Confirm(a, b, *point, tolerance) : std::nullopt;
        return crossing ? std::vector{*crossing} : std::vector<Crossing>{};
    }
    // Arcs around one center have no crossings, whether they share a circle or not. This also
    // keeps CircleMeetsCircle from dividing by zero.
    if (a.curve.isArc() && b.curve.isArc() && a.curve.conic()->center.isEqualTo(b.curve.conic()->center, tolerance))
        return {};

    if (IsOutOfRange(a.curve) || IsOutOfRange(b.curve))
        return {};

    Points points = LikelyPoints(a, b, tolerance);

    const bool mayOverlap = IsFreeForm(a.curve) || IsFreeForm(b.curve);
    // The ends go in front because the first of several equal meetings is the one kept, so an end
    // wins over a point that the walk found beside it.
    if (mayOverlap)
        points.insert(points.begin(),
                      {a.curve.startPoint(), a.curve.endPoint(), b.curve.startPoint(), b.curve.endPoint()});

    std::vector<Crossing> crossings;
    for (const AcGePoint3d& point : points) {
        // Confirm moves to nearest points and could slide from a far end to some other meeting, so
        // points off either curve are dropped first.
        if (mayOverlap && std::max(a.distanceTo(point), b.distanceTo(point)) > tolerance)
            continue;
        const auto crossing = Confirm(a, b, point, tolerance);
        if (!crossing || (mayOverlap && RunsAlong(a, crossing->firstParam, b, tolerance)))
            continue;
        // Curves that graze stay within the tolerance for a while; that is one meeting.
        const auto isSame = [&](const Crossing& known) {
            const AcGePoint3d between = MidPoint(known.point, crossing->point);
            // At a tolerance of 1e-6 this reaches 0.1. Close points still stay separate when the
            // curves part between them.
            return known.point.distanceTo(crossing->point) < std::sqrt(tolerance) * 100 &&
                   std::max(a.distanceTo(between), b.distanceTo(between)) <= 2 * tolerance;
        };
        if (std::ranges::none_of(crossings, isSame))
            crossings.push_back(*crossing);
    }
    // The points may come from a walk along the second curve, and ends were put in front, so the
    // order has to be made here.
    std::ranges::sort(crossings, {}, &Crossing::firstParam);
    return crossings;
}

bool IsFlat(const CurvePiece& curve)
{
    return curve.startPoint().z == 0 && curve.isLevel();
}

// From a parameter of a curve's projection to its own.
double Unprojected(double param, const CurvePiece& flat, const CurvePiece& curve)
{
    // Extended curves give shares outside 0 to 1, which lerp carries on in a straight line. With a
    // flat range of 0 to 3 and an own range of 0 to 5, 1.5 becomes 2.5. A projection without
    // length maps to the start.
    const double range = flat.endParam() - flat.startParam();
    return std::lerp(curve.startParam(), curve.endParam(), range > 0 ? (param - flat.startParam()) / range : 0);
}

} // namespace

std::vector<Crossing> Intersect(const CurvePiece& first, const CurvePiece& second, Extend extend, double tolerance)
{
    const bool extendFirst = extend == Extend::First || extend == Extend::Both;
    const bool extendSecond = extend == Extend::Second || extend == Extend::Both;
    if (IsFlat(first) && IsFlat(second))
        return IntersectFlat({first, extendFirst}, {second, extendSecond}, tolerance);

    // The operands refer to these copies, so they must live until IntersectFlat returns.
    const CurvePiece a = first.projected(), b = second.projected();
    std::vector<Crossing> crossings = IntersectFlat({a, extendFirst}, {b, extendSecond}, tolerance);
    for (Crossing& crossing : crossings) {
        crossing.firstParam = Unprojected(crossing.firstParam, a, first);
        crossing.secondParam = Unprojected(crossing.secondParam, b, second);
        // Needs the parameter already converted to the first curve's own. The second curve may
        // pass at another height.
        crossing.point.z = first.pointAt(crossing.firstParam).z;
    }
    return crossings;
}
