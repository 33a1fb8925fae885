// The closed faces that loose curves form, as seen from above. Curves may cross, overlap and repeat; dangling ends are
// ignored. Edges stay exact, and those of a face that continue one another on one line or circle are merged.
#pragma once

#include "platform/geometry/PlanarRegion.h"

// An end this close to another curve is joined to it.
inline constexpr double kJoinTolerance = 1e-5;

// All the smallest faces, each without holes: a frame around other faces is a face too, and covers them. They come in
// the order of their earliest curves, each at the height of that curve.
std::vector<PlanarRegion> FacesFromCurves(CurveSpan curves, double tolerance = kJoinTolerance);

struct FaceWithIslands {
    PlanarRegion face;                 // without holes
    std::vector<PlanarRegion> islands; // the outlines of what lies directly inside it
};

// The smallest face around the point, at height 0. Nothing when there is none, or when the point is on its boundary.
// Given only the curves that reach into some box, the answer is right if the face lies within that box.
std::optional<FaceWithIslands> FaceAround(CurveSpan curves, const AcGePoint3d& point,
                                          double tolerance = kJoinTolerance);
