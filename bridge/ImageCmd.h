#pragma once

#include "platform/geometry/Point.h"

#include <cstdint>
#include <vector>

namespace Tolvex {

// Slab photographs, and the products that are nested on them.
class ImageCmd {
public:
    static void InsertDaBan();
    static void TrimCADImg();
    static void ModifyCutCmd();
    static void DelCut();
    // Nests one product where the host's own nesting wants it: its outline is turned about the origin by `rotation`
    // degrees, then moved by `basePt` and by the slab's lower-left corner.
    static void TrimProductImg(const std::vector<AcGePoint2d>& pts, std::int64_t textOldId, std::int64_t imgOldId,
                               const AcGePoint2d& basePt, float rotation);
    static void DaBanOutturnPercentage();
    static void ScreenToBitmap();

    // Does nothing.
    static void TrimDaBanImg();
};

} // namespace Tolvex
