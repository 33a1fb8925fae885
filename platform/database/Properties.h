// What entities and layers have in common: colours and lineweights.
#pragma once

#include "platform/database/Color.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/Status.h"

#include <algorithm>
#include <cstdlib>

inline bool IsStandardLineWeight(AcDb::LineWeight weight)
{
    constexpr short kWeights[] = {-3, -2, -1, 0,  5,  9,  13,  15,  18,  20,  25,  30,  35, 40,
                                  50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    return std::ranges::binary_search(kWeights, static_cast<short>(weight));
}

// The sign of the index, which says that a layer is off, is dropped.
inline AcCmColor ReadColor(DxfInFiler& in, int fallback)
{
    const int index = std::abs(in.integer(62, fallback) % 0x8000);
    return in.has(420) ? AcCmColor(index, static_cast<std::uint32_t>(in.integer(420))) : AcCmColor(index);
}

inline void WriteTrueColor(DxfOutFiler& out, const AcCmColor& color)
{
    if (color.trueColor() && out.version() > DxfVersion::R12)
        out.integer(420, color.rgb());
}
