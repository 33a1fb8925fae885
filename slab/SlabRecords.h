// Where slab records come from, and the one order in which they are listed.
#pragma once

#include "model/DaBanInfo.h"

// The stone yard names a photograph x_material_x_x_料号_扎号_片号_height_width_thickness_x. A group of fields (the
// material, the three numbers, the three sizes) is only taken when at least one more field follows it.
CDaBanInfo SlabFromName(const CString& name);

// A side of a slab, in millimetres, beyond which a size can only be a slip of the pen.
inline constexpr double kLongestSlabSide = 100'000;

// Whether the record's height and width give a slab whose area can count.
bool HasUsableSize(const CDaBanInfo& slab);
bool IsUsableSlabSide(double side);

// What is wrong with the sizes that the photograph's name gave, one phrase for each field that is, in the user's words;
// also when the name has none at all. Empty when all three are usable.
CString FaultsOfNamedSizes(const CDaBanInfo& slab);

// By the number of the 料号, then by its text, then by the number of the 片号. The range includes `last`.
void QuickSortDaBanInfo(CCDaBanInfoList& slabs, int first, int last);

// The records that these images carry, sorted.
CCDaBanInfoList SortedSlabsOf(const AcDbObjectIdArray& imageIds);
