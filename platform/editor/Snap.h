// Object snap: a click near a significant point of a curve means that point.
#pragma once

#include "platform/geometry/Point.h"

#include <optional>

namespace editor {

// The nearest end point (OSMODE 1) or intersection (OSMODE 32) within the aperture, in world coordinates.
std::optional<AcGePoint3d> SnapPoint(const AcGePoint3d& point, double aperture);

} // namespace editor
