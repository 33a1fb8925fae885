// The commands for slab photographs, and for the products that are nested on them.
#pragma once

#include "platform/geometry/Point.h"

#include <cstdint>

class CImageCommand {
public:
    // Copies the photographs that the user chooses to a folder beside the drawing, and inserts them in a row.
    static void InsertDaBan();

    // The user drags products onto slabs, and each then shows the stone that it will be cut from.
    static void TrimCADImg();
    // The same for one product, placed by the host: its outline is turned about the origin by `angle` degrees, then
    // moved by `place` and by the slab's lower left corner. An id that names no object counts as null.
    static void TrimProductImg(const AcGePoint2dArray& points, std::int64_t productId, std::int64_t imageId,
                               AcGePoint2d place, float angle);
    // Moves or turns nested pieces, and cuts their pictures again.
    static void ModifyCutCmd();
    static void DelCut();

    // Writes the yield report of the whole drawing, a sheet for each 料号. Throws Error when it cannot be written.
    static void DaBanOutturnPercentage();

    // The top left 500 by 500 pixels of the screen, as Test.bmp in the current folder. Throws Error when that cannot be
    // written.
    static void ScreenToBitmap();

    // Part of the interface, without effect.
    static void TrimDaBanImg() {}
};
