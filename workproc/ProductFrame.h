// A product's own orientation, in which its length runs level and its sides are called bottom, top, left and right.
#pragma once

#include "model/ProductProperty.h"
#include "platform/geometry/Matrix.h"

#include <cmath>

inline bool IsTurned(const CProductProperty& product)
{
    return std::abs(product.Rotation) > 0.0001;
}

inline AcGeMatrix3d IntoProductFrame(const CProductProperty& product)
{
    // Process lengths have always been worked out with this short pi.
    return IsTurned(product) ? AcGeMatrix3d::rotation(-product.Rotation * 3.14159 / 180) : AcGeMatrix3d();
}
