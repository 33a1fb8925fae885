/*
 * Builds the matrix from a flat entity's plane to the world, and splits a transform into a new
 * plane and a movement within it.
 */
#include "platform/database/EntityPlane.h"

AcGeMatrix3d EntityPlaneToWorld(const AcGeVector3d& normal, double elevation)
{
    const AcGeMatrix3d lift = AcGeMatrix3d::translation({0, 0, elevation});
    // The lift acts first, while Z is still the plane's own, so the elevation runs along the
    // normal.
    return normal == AcGeVector3d::kZAxis ? lift : AcGeMatrix3d::planeToWorld(normal) * lift;
}

AcGeVector3d UsableNormal(const AcGeVector3d& normal)
{
    return normal.lengthSqrd() > 0 ? normal.normal() : AcGeVector3d::kZAxis;
}

MovedPlane::MovedPlane(const AcGeVector3d& oldNormal, double oldElevation, const AcGeMatrix3d& matrix)
{
    const AcGeMatrix3d toWorld = matrix * EntityPlaneToWorld(oldNormal, oldElevation);
    // Taken from the moved axes, because an uneven scale would tilt a normal that was moved as a
    // vector.
    normal = UsableNormal(toWorld.xAxis().crossProduct(toWorld.yAxis()));
    if (normal.dotProduct(oldNormal) < 0)
        normal = -normal;
    // Keeps the exact old value, so rounding cannot let the normal drift over many moves.
    if (normal.isEqualTo(oldNormal))
        normal = oldNormal;

    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal) * toWorld;
    elevation = toPlane.origin().z;
    const AcGeVector3d x = To3d(To2d(toPlane.xAxis())), y = To3d(To2d(toPlane.yAxis()));
    // Z gets the length of X, so scaling by 2 gives 2, 2, 2 and still counts as uniform.
    within = AcGeMatrix3d::coordSystem(To3d(To2d(toPlane.origin())), x, y, {0, 0, x.length()});
}
