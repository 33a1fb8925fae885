// The exact curves around a place, for snapping and for -BOUNDARY.
#pragma once

#include "platform/geometry/CurveChain.h"

namespace editor {

// The pieces of the shown curves, regions and multilines of model space whose extents meet the box, those inside block
// references too, in world coordinates.
std::vector<CurvePiece> CurvesNear(const AcDbExtents& box);

} // namespace editor
