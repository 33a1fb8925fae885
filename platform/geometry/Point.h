// Points and vectors, in the plane and in space. Lengths are drawing units, angles are radians, counter-clockwise.
#pragma once

#include "platform/system/Array.h"

#include <cmath>
#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;

// How far apart two points, or two unit vectors, may be and still count as equal.
struct AcGeTol {
    constexpr AcGeTol(double point = 1e-10, double vector = 1e-10) : equalPoint(point), equalVector(vector) {}

    double equalPoint;
    double equalVector;
};

// The same direction in [0, 2 pi).
double NormalizeAngle(double angle);

constexpr double ToRadians(double degrees)
{
    return degrees / 180 * kPi;
}
constexpr double ToDegrees(double radians)
{
    return radians / kPi * 180;
}

struct AcGeVector2d {
    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double dx, double dy) : x(dx), y(dy) {}

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
    AcGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const AcGeVector2d&) const = default;

    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // Positive when v points to the left of this vector.
    double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
    double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    // Of length 1; the zero vector stays as it is.
    AcGeVector2d normal() const { return lengthSqrd() > 0 ? *this / length() : *this; }
    // Turned a quarter to the left.
    AcGeVector2d perpVector() const { return {-y, x}; }
    // From the X axis, in [0, 2 pi).
    double angle() const { return NormalizeAngle(std::atan2(y, x)); }

    double x = 0, y = 0;
};

struct AcGePoint2d {
    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double px, double py) : x(px), y(py) {}

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    // Exact; see isEqualTo.
    bool operator==(const AcGePoint2d&) const = default;

    AcGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = {}) const { return distanceTo(p) <= tol.equalPoint; }

    double x = 0, y = 0;
};

struct AcGeVector3d {
    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double dx, double dy, double dz) : x(dx), y(dy), z(dz) {}

    static const AcGeVector3d kXAxis, kYAxis, kZAxis;

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    AcGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    bool operator==(const AcGeVector3d&) const = default;

    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    bool isZeroLength(const AcGeTol& tol = {}) const { return length() <= tol.equalVector; }
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = {}) const { return (*this - v).isZeroLength(tol); }
    // In the same or the opposite direction. A zero vector is parallel to nothing.
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = {}) const;
    // Of length 1; the zero vector stays as it is.
    AcGeVector3d normal() const { return lengthSqrd() > 0 ? *this / length() : *this; }
    // The X axis of the object coordinate system that has this vector as its normal.
    AcGeVector3d perpVector() const;
    // In [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis = kZAxis);

    double x = 0, y = 0, z = 0;
};

inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1, 0, 0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0, 1, 0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0, 0, 1};

struct AcGePoint3d {
    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}

    static const AcGePoint3d kOrigin;

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
    // Exact; see isEqualTo.
    bool operator==(const AcGePoint3d&) const = default;

    AcGeVector3d asVector() const { return {x, y, z}; }
    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = {}) const { return distanceTo(p) <= tol.equalPoint; }
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis = AcGeVector3d::kZAxis,
                          const AcGePoint3d& center = kOrigin);

    double x = 0, y = 0, z = 0;
};

inline constexpr AcGePoint3d AcGePoint3d::kOrigin{};

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeDoubleArray = AcArray<double>;

// As seen from above.
inline AcGePoint2d To2d(const AcGePoint3d& p)
{
    return {p.x, p.y};
}
inline AcGeVector2d To2d(const AcGeVector3d& v)
{
    return {v.x, v.y};
}
inline AcGePoint3d To3d(const AcGePoint2d& p, double z = 0)
{
    return {p.x, p.y, z};
}
inline AcGeVector3d To3d(const AcGeVector2d& v)
{
    return {v.x, v.y, 0};
}

inline AcGePoint2d MidPoint(const AcGePoint2d& a, const AcGePoint2d& b)
{
    return a + (b - a) / 2;
}
inline AcGePoint3d MidPoint(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return a + (b - a) / 2;
}

// The direction from one point to another as seen from above, in [0, 2 pi); 0 when they coincide.
double acutAngle(const AcGePoint3d& from, const AcGePoint3d& to);
// The point at a distance in a direction, at the same height.
AcGePoint3d acutPolar(const AcGePoint3d& from, double angle, double distance);
