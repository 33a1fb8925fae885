// An affine transformation of space. `matrix * point` and `matrix * vector` apply it; `a * b` does b first, then a.
#pragma once

#include "platform/geometry/Point.h"

class AcGeMatrix3d {
public:
    // The identity.
    constexpr AcGeMatrix3d() = default;

    static AcGeMatrix3d translation(const AcGeVector3d& offset);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis = AcGeVector3d::kZAxis,
                                 const AcGePoint3d& center = {});
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = {});
    static AcGeMatrix3d scaling(double x, double y, double z);
    // In the upright plane through two points.
    static AcGeMatrix3d mirroring(const AcGePoint3d& first, const AcGePoint3d& second);
    // From the coordinates of the given system to the world's.
    static AcGeMatrix3d coordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                    const AcGeVector3d& zAxis);
    // Between the world and the object coordinate system (OCS) of an entity with this normal.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    // What the world's origin and axes become.
    const AcGePoint3d& origin() const { return m_origin; }
    const AcGeVector3d& xAxis() const { return m_x; }
    const AcGeVector3d& yAxis() const { return m_y; }
    const AcGeVector3d& zAxis() const { return m_z; }

    AcGeVector3d operator*(const AcGeVector3d& v) const { return m_x * v.x + m_y * v.y + m_z * v.z; }
    AcGePoint3d operator*(const AcGePoint3d& p) const { return m_origin + *this * p.asVector(); }
    AcGeMatrix3d operator*(const AcGeMatrix3d& first) const;
    bool operator==(const AcGeMatrix3d&) const = default;

    // Negative for a mirror.
    double det() const { return m_x.crossProduct(m_y).dotProduct(m_z); }
    // The identity for a matrix that has no inverse.
    AcGeMatrix3d inverse() const;
    // The greatest stretch of an axis.
    double scale() const;
    // Whether shapes are kept: a move, a turn, a mirror and one scale for all axes.
    bool isUniScaledOrtho() const;

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_x = AcGeVector3d::kXAxis, m_y = AcGeVector3d::kYAxis, m_z = AcGeVector3d::kZAxis;
};
