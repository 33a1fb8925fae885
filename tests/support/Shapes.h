// Matchers for where things lie.
#pragma once

#include "platform/geometry/Extents.h"

#include <gmock/gmock.h>

#include <optional>

// Extents, or an optional that holds them, as seen from above.
MATCHER_P4(IsBox, left, bottom, right, top, "")
{
    const AcDbExtents box = std::optional<AcDbExtents>(arg).value_or(AcDbExtents());
    const AcGePoint2d low = To2d(box.minPoint()), high = To2d(box.maxPoint());
    *result_listener << low.x << ", " << low.y << " to " << high.x << ", " << high.y;
    return low.isEqualTo(AcGePoint2d(left, bottom), 1e-7) && high.isEqualTo(AcGePoint2d(right, top), 1e-7);
}

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    return AcGePoint2d(arg.x, arg.y).isEqualTo(AcGePoint2d(x, y), 1e-7);
}
