// Sizes are rounded by adding a half and cutting towards zero. These do it in floating point, so that an absurd size
// stays absurd instead of overflowing an int.
#pragma once

#include <cmath>

inline double RoundHalfUp(double value)
{
    return std::trunc(value + 0.5);
}

// To 1 / perUnit: 10 gives tenths, 1000 thousandths.
inline double RoundHalfUp(double value, double perUnit)
{
    return std::trunc(value * perUnit + 0.5) / perUnit;
}

// Mode 0 gives whole millimetres, mode 1 tenths; any other leaves the size as it is.
inline double RoundSize(double size, int mode)
{
    return mode == 0 ? RoundHalfUp(size) : mode == 1 ? RoundHalfUp(size, 10) : size;
}

// Cuts towards zero, and stops at the ends of the int range; 0 for not-a-number.
inline int TruncateToInt(double value)
{
    constexpr double kLargest = 2147483647;
    return std::isnan(value) ? 0 : static_cast<int>(std::fmax(-kLargest - 1, std::fmin(value, kLargest)));
}

inline bool IsNear(double a, double b, double tolerance)
{
    return std::abs(a - b) < tolerance;
}
