/*
 * Builds and combines affine maps, each held as the images of the origin and the three axes.
 * Rotation, uniform scaling and mirroring describe only what happens to a vector and leave it to
 * one helper to keep their center in place. Products and inverses are put together from the same
 * four images through coordSystem.
 */
#include "platform/geometry/Matrix.h"

#include <algorithm>

namespace {

// The linear map that `image` describes, with `center` held in place.
AcGeMatrix3d About(const AcGePoint3d& center, const auto& image)
{
    // The origin is chosen so that the center maps to itself. Scaling by 2 about (3,0,0) gives
    // origin -3 in x, so 3 goes to -3 + 6 = 3 and 4 goes to 5.
    return AcGeMatrix3d::coordSystem(center - image(center.asVector()), image(AcGeVector3d::kXAxis),
                                     image(AcGeVector3d::kYAxis), image(AcGeVector3d::kZAxis));
}

} // namespace

AcGeMatrix3d AcGeMatrix3d::coordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                       const AcGeVector3d& zAxis)
{
    AcGeMatrix3d matrix;
    matrix.m_origin = origin;
    matrix.m_x = xAxis;
    matrix.m_y = yAxis;
    matrix.m_z = zAxis;
    return matrix;
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& offset)
{
    AcGeMatrix3d matrix;
    matrix.m_origin += offset;
    return matrix;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    return About(center, [&](AcGeVector3d v) { return v.rotateBy(angle, axis); });
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center)
{
    return About(center, [&](const AcGeVector3d& v) { return v * factor; });
}

AcGeMatrix3d AcGeMatrix3d::scaling(double x, double y, double z)
{
    return coordSystem({}, {x, 0, 0}, {0, y, 0}, {0, 0, z});
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& first, const AcGePoint3d& second)
{
    // Heights are dropped, so `across` is level and the mirror plane upright. Taking away the part
    // along it twice lands on the other side.
    const AcGeVector3d across = To3d(To2d(second - first).normal().perpVector());
    return About(first, [&](const AcGeVector3d& v) { return v - across * (2 * v.dotProduct(across)); });
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal)
{
    // The common normal gives the exact identity, free of rounding.
    if (normal == AcGeVector3d::kZAxis || normal.isZeroLength())
        return {};
    const AcGeVector3d z = normal.normal(), x = z.perpVector();
    return coordSystem({}, x, z.crossProduct(x), z);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal)
{
    return planeToWorld(normal).inverse();
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& first) const
{
    // The origin is mapped as a point and so takes up this matrix's shift; the axes are mapped as
    // vectors and do not.
    return coordSystem(*this * first.m_origin, *this * first.m_x, *this * first.m_y, *this * first.m_z);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    const double volume = det();
    if (volume == 0)
        return {};
    // These are the rows of the inverse: a gives 1 with m_x and 0 with the other two axes.
    // coordSystem wants columns, hence the regrouping below.
    const AcGeVector3d a = m_y.crossProduct(m_z) / volume, b = m_z.crossProduct(m_x) / volume,
                       c = m_x.crossProduct(m_y) / volume;
    AcGeMatrix3d result = coordSystem({}, {a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z});
    result.m_origin -= result * m_origin.asVector();
    return result;
}

double AcGeMatrix3d::scale() const
{
    return std::sqrt(std::max({m_x.lengthSqrd(), m_y.lengthSqrd(), m_z.lengthSqrd()}));
}

bool AcGeMatrix3d::isUniScaledOrtho() const
{
    const double square = m_x.lengthSqrd();
    const double worst =
        std::max({std::abs(m_y.lengthSqrd() - square), std::abs(m_z.lengthSqrd() - square),
                  std::abs(m_x.dotProduct(m_y)), std::abs(m_y.dotProduct(m_z)), std::abs(m_z.dotProduct(m_x))});
    // Measured against the scale, so tiny and huge matrices are judged alike. An all-zero matrix
    // fails, as 0 < 0 is false.
    return worst < 1e-9 * square;
}
