#pragma once

#include "platform/database/Region.h"

// The rectangle that a product is cut from, in millimetres.
struct OutlineSize {
    double length = 0, width = 0;

    // To a thousandth of a millimetre.
    OutlineSize Rounded() const;
    // In square metres, from whole millimetres.
    double Area() const;
};

// Square to a product that lies at this angle in the drawing. Zero for an empty region.
OutlineSize MeasureOutline(const AcDbRegion& region, double rotationDegrees = 0);

// Gives a product's outline its layer, colour and weight.
void MarkAsOutline(AcDbRegion& region);
