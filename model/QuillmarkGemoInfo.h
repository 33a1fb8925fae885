// The outline of one product or slab, as the host gets it for nesting.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"
#include "platform/system/Array.h"

class CQuillmarkGemoInfo {
public:
    CString Code;
    CString UsePosition;
    CString Material;
    CString Surface;
    int Quantity = 0;
    AcDbObjectId LabelId; // for a slab, its image
    double Length = 0;
    double Width = 0;
    AcArray<AcGePoint2d> Points;
};
