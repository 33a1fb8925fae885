// Making curve pieces, and making one from another. CurvePieceMeasure.cpp has the questions that they answer.
#include "platform/geometry/CurvePiece.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kAngleTolerance = 1e-10;

// The raw difference is tested before the reduced one, since both no turn and a whole turn reduce
// to 0. From 350 to 10 degrees the difference of -340 becomes a sweep of 20; from 0 to 360 it
// becomes 0 and is read as a full circle.
double SweepBetween(double startAngle, double endAngle)
{
    const double turned = endAngle - startAngle, sweep = NormalizeAngle(turned);
    if (std::abs(turned) < kAngleTolerance)
        return 0;
    return sweep < kAngleTolerance || sweep > kTwoPi - kAngleTolerance ? kTwoPi : sweep;
}

Conic CircleAbout(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
{
    const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(normal);
    return {center, plane.xAxis() * radius, plane.yAxis() * radius};
}

// Right only for a circle: both products then carry the same factor, the radius, which atan2
// cancels. The result may be negative, which `onConic` puts right.
double AngleOn(const Conic& circle, const AcGeVector3d& direction)
{
    return std::atan2(direction.dotProduct(circle.minor), direction.dotProduct(circle.major));
}

// A spline that follows the parallel of a curve. Nothing where the curve bends too tightly to have one at all.
std::optional<CurvePiece> FittedOffset(const CurvePiece& curve, double distance, const AcGeVector3d& normal)
{
    constexpr int kPointsPerStep = 3;
    const auto beside = [&](double t) {
        // The left side, as seen against the normal; a negative distance gives the right.
        return curve.pointAt(t) + normal.crossProduct(curve.derivativeAt(t)).normal() * distance;
    };
    const std::vector<double> steps = curve.gentleSteps();
    std::vector<AcGePoint3d> points{beside(steps.front())};
    // Stays false when the parallel runs backwards at each sample, as inside a bend tighter than
    // the distance. Such a curve is refused at the end.
    bool advances = false;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        for (int k = 1; k <= kPointsPerStep; ++k) {
            const double t = std::lerp(steps[i - 1], steps[i], double(k) / kPointsPerStep);
            points.push_back(beside(t));
            advances |= (points.back() - points[points.size() - 2]).dotProduct(curve.derivativeAt(t)) > 0;
        }
    }
    // Rounding would otherwise leave a tiny gap in a closed curve.
    if (curve.isClosed())
        points.back() = points.front();
    // Where the parallel folds over itself, it comes closer to the curve than the distance.
    constexpr double kSlack = 0.999;
    // Each check searches the whole curve, so the cost grows with the square of the number of
    // points; long curves go without it.
    constexpr std::size_t kMostChecked = 1000;
    if (points.size() <= kMostChecked)
        std::erase_if(points, [&](const AcGePoint3d& point) {
            return curve.closestPoint(point).distanceTo(point) < std::abs(distance) * kSlack;
        });
    // A parallel has the direction of its curve, so the end tangents can be taken from there.
    auto fitted =
        Nurbs::through(points, curve.derivativeAt(steps.front()), curve.derivativeAt(steps.back()), curve.isClosed());
    return fitted && advances ? std::optional(CurvePiece::spline(std::move(*fitted))) : std::nullopt;
}

} // namespace

// The one place where arcs and ellipses are made, so the range rule is kept here: `from` is
// brought into the first turn and the end follows from the sweep. From -90 degrees with a sweep of
// 180, the range becomes 270 to 450.
CurvePiece CurvePiece::onConic(Kind kind, const Conic& conic, double from, double sweep)
{
    from = NormalizeAngle(from);
    sweep = std::clamp(sweep, 0.0, kTwoPi);
    CurvePiece piece({}, {}, std::make_shared<Bend>(Bend{kind, from, from + sweep, conic, std::nullopt}));
    piece.m_start = conic.pointAt(from);
    // A full turn reuses the start, as the cosine and sine a turn later may differ in the last
    // digits.
    piece.m_end = sweep == kTwoPi ? piece.m_start : conic.pointAt(from + sweep);
    return piece;
}

CurvePiece CurvePiece::arc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                           const AcGeVector3d& normal)
{
    return onConic(Kind::Arc, CircleAbout(center, std::abs(radius), normal), startAngle,
                   SweepBetween(startAngle, endAngle));
}

CurvePiece CurvePiece::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal)
{
    return arc(center, radius, 0, kTwoPi, normal);
}

std::optional<CurvePiece> CurvePiece::arcThrough(const AcGePoint3d& start, const AcGePoint3d& middle,
                                                 const AcGePoint3d& end)
{
    const AcGeVector3d in = middle - start, out = end - middle, normal = in.crossProduct(out);
    // Relative to both lengths, so the test is about the angle and not the size of the drawing.
    // Coinciding points give 0 on both sides and are refused too.
    if (normal.length() <= kAngleTolerance * in.length() * out.length())
        return std::nullopt;
    // The path turns at the middle point by half the arc's sweep.
    const CurvePiece piece = bulged(start, end, std::tan(in.angleTo(out) / 2), normal.normal());
    // A very flat arc comes back from `bulged` as a line, which counts as no arc.
    return piece.isArc() ? std::optional(piece) : std::nullopt;
}

CurvePiece CurvePiece::bulged(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                              const AcGeVector3d& normal)
{
    // Flatter than this, the centre is so far away that rounding would outweigh the bow.
    constexpr double kFlattest = 1e-7;
    // Written as a negation so that a bulge that is not a number gives a line as well.
    if (!(std::abs(bulge) >= kFlattest) || start.isEqualTo(end))
        return line(start, end);
    // A clockwise arc is stored as a counter-clockwise one about the opposite axis, so the sweep
    // below is positive for either sign.
    const AcGeVector3d axis = bulge > 0 ? normal.normal() : AcGeVector3d() - normal.normal(), chord = end - start;
    const double size = std::abs(bulge);
    // From the start to the middle of the chord, then square to it. For a quarter circle from (0,
    // 0) to (2, 0) the bulge is 0.414, so 1 / size - size is 2 and the centre lies 2 * 2 / 4 = 1
    // to the left, at (1, 1). At a bulge of 1 this part is 0, and beyond 1 the centre changes
    // sides.
    const AcGeVector3d toCenter = chord / 2 + axis.crossProduct(chord) * ((1 / size - size) / 4);
    const Conic circle = CircleAbout(start + toCenter, toCenter.length(), axis);
    return onConic(Kind::Arc, circle, AngleOn(circle, -toCenter), 4 * std::atan(size)).withEnds(start, end);
}

CurvePiece CurvePiece::ellipse(const AcGePoint3d& center, const AcGeVector3d& majorAxis, double radiusRatio,
                               double startParam, double endParam, const AcGeVector3d& normal)
{
    const AcGeVector3d minor = normal.crossProduct(majorAxis).normal() * (majorAxis.length() * radiusRatio);
    const double sweep = SweepBetween(startParam, endParam);
    // `major` must not be the shorter axis, so the two change places. The new major axis lies a
    // quarter turn further along, hence the same point has a parameter smaller by a quarter turn.
    if (std::abs(radiusRatio) > 1)
        return onConic(Kind::Ellipse, {center, minor, -majorAxis}, startParam - kHalfPi, sweep);
    return onConic(Kind::Ellipse, {center, majorAxis, minor}, startParam, sweep);
}

// Needs a spline that begins and ends at its outer control points. Ends and range are read before
// the spline is moved away.
CurvePiece CurvePiece::spline(Nurbs nurbs)
{
    const AcGePoint3d start = nurbs.controlPoints().front(), end = nurbs.controlPoints().back();
    const double from = nurbs.startParam(), to = nurbs.endParam();
    return {start, end, std::make_shared<Bend>(Bend{Kind::Spline, from, to, {}, std::move(nurbs)})};
}

CurvePiece CurvePiece::transformed(const AcGeMatrix3d& matrix) const
{
    const AcGePoint3d start = matrix * m_start, end = matrix * m_end;
    if (isLine())
        return line(start, end);
    if (nurbs())
        return spline(nurbs()->transformed(matrix)).withEnds(start, end);

    const AcGePoint3d center = matrix * conic()->center;
    const AcGeVector3d u = matrix * conic()->major, v = matrix * conic()->minor;
    const double sweep = endParam() - startParam();
    // Both are 0 exactly when the images of the axes are still equally long and perpendicular,
    // that is, when a circle stays a circle.
    const double excess = u.lengthSqrd() - v.lengthSqrd(), skew = 2 * u.dotProduct(v);
    const bool isRound = std::hypot(excess, skew) <= 1e-9 * u.lengthSqrd();
    if (isRound && isArc()) {
        // The normal comes from the transformed axes, so a mirrored arc still runs
        // counter-clockwise about its own normal. Angle 0 of the new circle may lie elsewhere, so
        // the start moves by the angle of the old major axis.
        const Conic circle = CircleAbout(center, u.length(), u.crossProduct(v).normal());
        return onConic(Kind::Arc, circle, startParam() + AngleOn(circle, u), sweep).withEnds(start, end);
    }
    // The images of the axes are conjugate diameters; the new axes lie this much further along.
    const double shift = isRound ? 0 : std::atan2(skew, excess) / 2, c = std::cos(shift), s = std::sin(shift);
    return onConic(Kind::Ellipse, {center, u * c + v * s, v * c - u * s}, startParam() - shift, sweep)
        .withEnds(start, end);
}

CurvePiece CurvePiece::projected(double z) const
{
    if (isLevel() && m_start.z == z)
        return *this;
    // The Z axis of this system is zero, which wipes out the old heights; its origin then supplies
    // the new one.
    return transformed(AcGeMatrix3d::coordSystem({0, 0, z}, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, {}));
}

CurvePiece CurvePiece::reversed() const
{
    if (isLine())
        return line(m_end, m_start);
    if (nurbs())
        return spline(nurbs()->reversed()).withEnds(m_end, m_start);
    // With the minor axis turned round, the point at t is found at -t. A range of 0 to 90 degrees
    // thus becomes -90 to 0, which starts at the negated old end.
    Conic other{conic()->center, conic()->major, -conic()->minor};
    double from = -endParam();
    if (isArc()) {
        // An arc's angles count from the axes that belong to its normal, and the normal has just
        // flipped. The start is corrected by where the old major axis lies on the new ones.
        other = CircleAbout(other.center, other.radius(), other.normal());
        from += AngleOn(other, conic()->major);
    }
    return onConic(kind(), other, from, endParam() - startParam()).withEnds(m_end, m_start);
}

CurvePiece CurvePiece::facing(const AcGeVector3d& normal) const
{
    return conic() && conic()->normal().dotProduct(normal) < 0 ? reversed() : *this;
}

// Expects `from` below `to`. At the ends of the range `pointAt` gives the stored points, so
// neighbouring parts share their ends exactly. A spline that yields no part is replaced by a
// straight line.
CurvePiece CurvePiece::part(double from, double to) const
{
    const AcGePoint3d start = pointAt(from), end = pointAt(to);
    if (conic())
        return onConic(kind(), *conic(), from, to - from).withEnds(start, to - from < kTwoPi ? end : start);
    auto stretch = nurbs() ? nurbs()->part(from, to) : std::nullopt;
    return stretch ? spline(std::move(*stretch)).withEnds(start, end) : line(start, end);
}

std::vector<CurvePiece> CurvePiece::split(std::vector<double> params) const
{
    const double from = startParam(), to = endParam();
    // A length on a line, but a share of the range on the others, whose parameters have no fixed
    // scale.
    const double apart = isLine() ? 1e-9 : (to - from) * 1e-12;
    const bool isRing = conic() && to - from > kTwoPi - kAngleTolerance;
    // Start and end of a ring are the same place, so a cut at the end is moved to the start and
    // counts once.
    if (isRing)
        for (double& param : params)
            param = param > to - apart && param < to + apart ? from : param;
    std::erase_if(params,
                  [&](double param) { return !(param > from + (isRing ? -apart : apart) && param < to - apart); });
    if (params.empty())
        return {*this};

    std::ranges::sort(params);
    if (!isRing)
        params.insert(params.begin(), from);
    // A ring closes one turn after its first cut: cuts at 1 and 3 give the parts 1 to 3 and 3 to
    // 7.28. A single cut gives the whole ring, starting there.
    params.push_back(isRing ? params.front() + kTwoPi : to);
    std::vector<CurvePiece> parts;
    double reached = params.front();
    // A parameter that has not moved on from the last cut is passed over, which drops repeats and
    // parts of no length.
    for (const double param : params)
        if (param > reached + apart)
            parts.push_back(part(std::exchange(reached, param), param));
    return parts;
}

std::optional<CurvePiece> CurvePiece::offset(double distance, const AcGeVector3d& normal) const
{
    if (isLine()) {
        // Zero for a line without length or one along the normal, neither of which has a left
        // side.
        const AcGeVector3d left = normal.crossProduct(m_end - m_start).normal();
        if (left.isZeroLength())
            return std::nullopt;
        return line(m_start + left * distance, m_end + left * distance);
    }
    if (!isArc())
        return FittedOffset(*this, distance, normal);
    const AcGeVector3d axis = conic()->normal();
    // Left of a counter-clockwise arc is towards its centre. At radius 5 a distance of 2 leaves 3,
    // or gives 7 when the arc's axis points away from the given normal.
    const double radius = conic()->radius() - (axis.dotProduct(normal) < 0 ? -distance : distance);
    if (radius < kTouchTolerance)
        return std::nullopt;
    return onConic(Kind::Arc, CircleAbout(conic()->center, radius, axis), startParam(), endParam() - startParam());
}
