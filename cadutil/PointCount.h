// Counting the curve ends that meet at a point.
#pragma once

#include "platform/geometry/Point.h"

struct CPointCount {
    AcGePoint3d point;
    int count = 0;
};

// One more end at an equal point of the array, or else a new entry.
void AddPointCount(CArray<CPointCount>& counts, const AcGePoint3d& point);
