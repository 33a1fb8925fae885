/*
 * Each getter probes the variant with get_if, so a mismatch never throws; real() turns to
 * integer() for whatever is not a double.
 */
#include "platform/database/ResBuf.h"

#include <algorithm>

const CString& ResBuf::text() const
{
    static const CString kNone;
    const auto* held = std::get_if<CString>(&value);
    return held ? *held : kNone;
}

std::int64_t ResBuf::integer() const
{
    // Casting a double outside the 64-bit range is undefined, hence the clamp: 1e300 gives 9e18,
    // just under the limit of about 9.22e18.
    constexpr double kLimit = 9e18;
    if (const auto* held = std::get_if<double>(&value))
        return static_cast<std::int64_t>(std::clamp(*held, -kLimit, kLimit));
    const auto* held = std::get_if<std::int64_t>(&value);
    return held ? *held : 0;
}

double ResBuf::real() const
{
    const auto* held = std::get_if<double>(&value);
    return held ? *held : static_cast<double>(integer());
}

AcGePoint3d ResBuf::point() const
{
    const auto* held = std::get_if<AcGePoint3d>(&value);
    return held ? *held : AcGePoint3d();
}
