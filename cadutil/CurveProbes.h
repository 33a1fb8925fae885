#pragma once

#include "platform/database/Curve.h"

#include <array>

// A curve counts as in a region when its points at these parameters all are. The last is the farthest from its ends.
inline std::array<double, 3> ProbeParameters(const AcDbCurve& curve)
{
    const double start = curve.startParam(), end = curve.endParam();
    const double step = (end - start) / 200;
    return {start + step, end - step, start + 10 * step};
}
