// The pattern of a hatch, and the strokes that it makes within an outline.
#pragma once

#include "platform/geometry/Matrix.h"

#include <span>

// Parallel dashed lines, already scaled and turned, in the plane of the hatch.
struct HatchLineFamily {
    double angle = 0;
    AcGePoint2d base;
    // From the base of one line to that of the next.
    AcGeVector2d offset;
    // Strokes are positive, gaps negative and dots 0. None for a continuous line.
    std::vector<double> dashes;
};

struct HatchPattern {
    // Within its plane.
    void transformBy(const AcGeMatrix3d& matrix);
    // Within closed polygons, by the even-odd rule. Lines closer together than `finest` are thinned out and finer
    // dashes run together; so the work is bounded, however fine the pattern is.
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> strokes(std::span<const AcGePoint3dArray> outline,
                                                             double finest) const;

    CString name = L"SOLID";
    bool isSolid = true;
    // What the families were made from; kept for other programs.
    int type = 1;
    double angle = 0;
    double scale = 1;
    bool isDouble = false;
    std::vector<HatchLineFamily> families;
};
