// Texts, block references and dimensions lie in a plane with a normal, turned in it by an angle.
#pragma once

#include "platform/geometry/Matrix.h"

// From coordinates along and across such an entity to the world's.
inline AcGeMatrix3d PlaneAxes(const AcGePoint3d& origin, const AcGeVector3d& normal, double rotation)
{
    const AcGeVector3d direction =
        rotation == 0 ? AcGeVector3d::kXAxis : AcGeVector3d(std::cos(rotation), std::sin(rotation), 0);
    const AcGeVector3d x = normal == AcGeVector3d::kZAxis ? direction : AcGeMatrix3d::planeToWorld(normal) * direction;
    return AcGeMatrix3d::coordSystem(origin, x, normal.crossProduct(x), normal);
}

// The rotation that a world direction has in the plane, in [0, 2 pi).
inline double RotationInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal)
{
    return To2d(AcGeMatrix3d::worldToPlane(normal) * direction).angle();
}

// A move leaves sizes and angles exactly as they are, so it need not go through them.
inline bool IsTranslation(const AcGeMatrix3d& matrix)
{
    return matrix == AcGeMatrix3d::translation(matrix.origin().asVector());
}
