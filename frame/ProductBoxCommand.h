// Packing products into numbered boxes. A label keeps the number of its box, and the bill is sorted and summed by it.
#pragma once

#include "platform/database/ObjectId.h"

class CProductBoxCommand {
public:
    // One box, with the next number. It may weigh USERI5 kilograms; 1000 while neither USERI4 nor USERI5 is set.
    static void ProductBoxLabel();
    // Takes products out of their boxes, and erases box texts.
    static void DelProductBoxLabel();
    // Lets the user add to the labels of the array, and take some out with Shift. Gives 1, or 0 and an empty array
    // after a cancel.
    static int SelBoxProductCode(AcDbObjectIdArray& labels);
    // Those of bonded pieces too, but not their bound labels.
    static AcDbObjectIdArray GetAllBoxProductCode();

    // Boxes count from 1 each time the module is loaded, whatever the drawing has.
    static void RestartBoxNumbers();

    // Part of the interface, without effect.
    static void AutoProductBoxLabel() {}
    static void InsertProductBoxLabel() {}
};
