// The plane of a flat entity, given by its normal and its elevation along that, and what a transform does to it.
#pragma once

#include "platform/geometry/Matrix.h"

// From the entity's own coordinates, with Z 0, to the world.
AcGeMatrix3d EntityPlaneToWorld(const AcGeVector3d& normal, double elevation);
// Of length 1; +Z for the zero vector, which some programs write.
AcGeVector3d UsableNormal(const AcGeVector3d& normal);

// The new normal stays on the side of the old one, so a mirror shows in `within` and not as a normal of -Z.
struct MovedPlane {
    MovedPlane(const AcGeVector3d& oldNormal, double oldElevation, const AcGeMatrix3d& matrix);

    bool isMirrored() const { return within.det() < 0; }
    bool keepsShapes() const { return within.isUniScaledOrtho(); }

    AcGeVector3d normal;
    double elevation;
    // From the old plane's coordinates to the new one's.
    AcGeMatrix3d within;
};
