// How new process lines are to look, and where they go.
#pragma once

#include "platform/database/Color.h"
#include "platform/database/Status.h"
#include "platform/system/String.h"

class CWkProcCurveSet {
public:
    enum { kOneSide = 0, kBothSides = 1 };

    CString LineTypeName;
    double LineTypeScale = 1;
    AcDb::LineWeight LineWeight = AcDb::kLnWtByLayer;
    AcCmColor Color;
    int Side = kOneSide; // towards a point that the user picks, or both
    int Offset = 0;      // millimetres
};
