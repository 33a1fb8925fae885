#pragma once

#include "model/ProductProperty.h"

// A pasted piece as bills and statistics count it: the product that it is made from, with the piece's own sizes, and
// for an arc plate with its own arc and the area of its curved face.
CProductProperty PastedProduct(const CProductProperty& product, const CProductBlkPaste& piece);
