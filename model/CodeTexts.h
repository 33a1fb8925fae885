// Plain texts that hold a product code, as other programs and older drawings have them in place of labels.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/Region.h"

// A filter pattern for the layer of the codes, and for that of the bonded pieces too when asked.
CString CodeLayers(int withSubCodes);

// Appends the ids of all plain texts on those layers.
void SelectProductCodeTexts(AcDbObjectIdArray& textIds, int withSubCodes);

// Tells the user of products that a command has passed over, or has doubts about: a line with the remark and the codes
// of these labels or texts. Nothing for an empty array.
void RemarkOnProducts(const AcDbObjectIdArray& codeIds, const CString& remark);

// The face that a plain code text numbers, out of `faces`: the smallest one that holds the middle of its letters. Null
// for a text that stands in none of them.
const AcDbRegion* CheckObjectId(AcDbObjectId textId, const RegionList& faces);
