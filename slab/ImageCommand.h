// The commands for slab photographs, and for the products that are nested on them.
#pragma once

class CImageCommand {
public:
    // The top left 500 by 500 pixels of the screen, as Test.bmp in the current folder. Throws Error when that cannot be
    // written.
    static void ScreenToBitmap();
};
