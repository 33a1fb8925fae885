// Where slab records come from, and the one order in which they are listed.
#pragma once

#include "model/DaBanInfo.h"

// The stone yard names a photograph x_material_x_x_料号_扎号_片号_height_width_thickness_x. A group of fields (the
// material, the three numbers, the three sizes) is only taken when at least one more field follows it.
CDaBanInfo SlabFromName(const CString& name);

// By the number of the 料号, then by its text, then by the number of the 片号. The range includes `last`.
void QuickSortDaBanInfo(CCDaBanInfoList& slabs, int first, int last);

// The records that these images carry, sorted.
CCDaBanInfoList SortedSlabsOf(const AcDbObjectIdArray& imageIds);
