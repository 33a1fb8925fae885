/*
 * Turns lengths and angles into the text that a dimension shows, and tells whether an end has a
 * tick. Lengths are first rounded to dimrnd; one shared routine then settles decimals, zeros and
 * separator.
 */
#include "platform/database/DimVars.h"

#include "platform/geometry/Point.h"

namespace {

constexpr int kMostDecimals = 8;
constexpr int kDropLeadingZero = 4;
constexpr int kDropTrailingZeros = 8;

// The sign is dropped. Trailing zeros go before the leading one: with zeros 12 and two decimals,
// 0.5 becomes 0.50, 0.5 and then .5, while 0 ends as 0 and not as an empty text.
CString FormatDecimal(double value, int decimals, int zeros, int separator)
{
    // Halves go up, also those that binary arithmetic has left a hair short.
    decimals = std::clamp(decimals, 0, kMostDecimals);
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::floor(std::abs(value) * unit + 0.5000001) / unit;

    CString text = Format(Format(L"%%.%df", decimals).View(), rounded);
    if (decimals > 0 && (zeros & kDropTrailingZeros)) {
        const auto last = static_cast<int>(text.View().find_last_not_of(L'0'));
        text = text.Left(text[last] == L'.' ? last : last + 1);
    }
    if ((zeros & kDropLeadingZero) && text.StartsWith(L"0."))
        text = text.Mid(1);
    return separator >= L' ' ? text.Replaced(L".", Format(L"%c", separator)) : text;
}

} // namespace

bool DimVars::hasTick(int end) const
{
    const CString name = arrowBlock(end).Upper().Replaced(L"_", L"");
    return dimtsz > 0 || name == L"OBLIQUE" || name == L"ARCHTICK";
}

CString DimVars::formatLength(double length) const
{
    return FormatDecimal(dimrnd > 0 ? std::round(length / dimrnd) * dimrnd : length, dimdec, dimzin, dimdsep);
}

CString DimVars::formatAngle(double radians) const
{
    return FormatDecimal(ToDegrees(radians), dimadec < 0 ? dimdec : dimadec, 0, dimdsep) + L"%%d";
}
