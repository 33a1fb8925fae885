// The text above a slab's photograph, which says which slab it is.
#pragma once

#include "model/DaBanInfo.h"

class AcDbExtents;

// Empty unless the record has both a 料号 and a 片号.
CString SlabCaption(const CDaBanInfo& slab);

// Adds the text to model space, above the upper left corner of the image's extents.
AcDbObjectId AddSlabCaption(const CString& text, const AcDbExtents& image);

// Writes the record onto both and ties them to each other. Neither may be open. Gives 0.
int LinkDaBanImageText(AcDbObjectId imageId, AcDbObjectId textId, const CDaBanInfo& slab);
