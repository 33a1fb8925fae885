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

// A piece nested on a slab carries a copy of its product's label or code text, and stands for that product as it is
// now. Gives the product's own label or text for a copy, also for a copy of a copy, the code itself for any other, and
// null for a copy whose product has been deleted: the copy is then no product at all.
AcDbObjectId ProductOfCode(AcDbObjectId codeId);

// Names the copies of deleted products, which every count leaves out.
void RemarkOnCopiesOfDeletedProducts(const AcDbObjectIdArray& copyIds);

// The face that a plain code text numbers, out of `faces`: the smallest one that holds the middle of its letters. Null
// for a text that stands in none of them.
const AcDbRegion* CheckObjectId(AcDbObjectId textId, const RegionList& faces);
