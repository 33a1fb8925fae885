// What the two ways of describing a pasted piece have in common: by a text alone, and by a text along an edge.
#pragma once

#include "model/ProductWorkProcData.h"

// Whether a piece's length follows the product's length, rather than the edge that it is pasted on. Reads product.ini.
bool PasteSizeFollowsProduct();

// Both read "name|code", and leave the piece alone for any other text. The catalogue gives a kind's unit and shape.
void SetPasteKind(CProductBlkPaste& piece, const CString& field, bool lookUp);
void SetPasteMaterial(CProductBlkPaste& piece, const CString& field);

void RoundPasteSizes(CProductBlkPaste& piece, int rounding);
