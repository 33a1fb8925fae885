#pragma once

#include "platform/database/ObjectId.h"

// Lets the user edit the record on a slab's photograph, and brings its caption into line; a missing caption is made
// anew. A cancel, or a locked layer, changes nothing.
void EditSlab(AcDbObjectId imageId);
