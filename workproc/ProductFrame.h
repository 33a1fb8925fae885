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
    // The exact value would move the last digits of process lengths on turned products.
    constexpr double kShortPi = 3.14159; // NOLINT(modernize-use-std-numbers)
    return IsTurned(product) ? AcGeMatrix3d::rotation(-product.Rotation * kShortPi / 180) : AcGeMatrix3d();
}
