/*
 * Reduces angles to a single turn, and measures, turns and places vectors and points with them.
 */
#include "platform/geometry/Point.h"

double NormalizeAngle(double angle)
{
    if (angle >= 0 && angle < kTwoPi)
        return angle + 0.0; // never a negative zero
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0)
        angle += kTwoPi;
    // Rounding can turn a tiny negative angle such as -1e-20 into 2 pi itself, which becomes 0
    // here.
    return angle < kTwoPi ? angle + 0.0 : 0;
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    // For unit vectors the length of the cross product is the sine of the angle, which is near
    // zero for opposite directions too.
    return lengthSqrd() > 0 && v.lengthSqrd() > 0 && normal().crossProduct(v.normal()).isZeroLength(tol);
}

AcGeVector3d AcGeVector3d::perpVector() const
{
    // The "arbitrary axis" rule of the DXF format.
    constexpr double kNearPole = 1.0 / 64;
    const AcGeVector3d unit = normal();
    // Near the Z axis a cross product with Z would almost vanish, so Y takes its place: (0, 0, 1)
    // gives (1, 0, 0).
    const bool nearPole = std::abs(unit.x) < kNearPole && std::abs(unit.y) < kNearPole;
    return (nearPole ? kYAxis : kZAxis).crossProduct(unit).normal();
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const
{
    // Stays accurate for tiny angles, where an arc cosine would not; 0 if either vector is zero.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis)
{
    // Quarter turns are exact, so that what was level stays level.
    constexpr double kNoise = 1e-15;
    const auto clean = [](double value) { return std::abs(value) < kNoise ? 0 : value; };
    const AcGeVector3d unit = axis.normal();
    const AcGeVector3d along = unit * dotProduct(unit);
    return *this = along + (*this - along) * clean(std::cos(angle)) + unit.crossProduct(*this) * clean(std::sin(angle));
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    return *this = center + (*this - center).rotateBy(angle, axis);
}

double acutAngle(const AcGePoint3d& from, const AcGePoint3d& to)
{
    return To2d(to - from).angle();
}

AcGePoint3d acutPolar(const AcGePoint3d& from, double angle, double distance)
{
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}
