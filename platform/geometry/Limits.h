// How large a number from outside may be, where it enters: in a drawing, typed, or as a command's key.
#pragma once

#include "platform/system/Parsing.h"

#include <cmath>

// A hundred thousand kilometres, which leaves room for survey coordinates with their zone number in front. Further out,
// rounding is coarser than our tolerances.
inline constexpr double kLargestNumber = 1e11;

inline bool IsAbsurd(double value)
{
    return !(std::abs(value) < kLargestNumber);
}

// A number as it is typed; nothing for any other text, or for an absurd one.
inline std::optional<double> ParseNumber(const CString& text)
{
    const auto number = ParseReal(text);
    return number && !IsAbsurd(*number) ? number : std::nullopt;
}
