// When a nested piece is moved or turned, other stone lies under its outline, and its clip is cut again. An outline
// remembers how it has been turned, so that the clip can be turned back to stand on the product.
#pragma once

#include "platform/database/Entity.h"

// Where slabs overlap, the last one counts. An outline that lies on no slab keeps its clip.
void ReTrimCutImages(const AcDbObjectIdArray& slabIds, const AcDbObjectIdArray& outlineIds);

// Makes this the clip of an outline that is open for write. It is centred on the product's region, or failing that on
// the old clip; with neither, nothing changes.
void PlaceClipOnStoneRegion(AcDbEntity* outline, std::unique_ptr<AcDbEntity> clip);

// Moves the picture by the inverse of the matrix, while the window that shows it stays where it is.
void MoveImageUnderClip(AcDbEntity* image, const AcGeMatrix3d& matrix);
// The same for the clip of each outline.
void ShiftClippedImages(const AcDbObjectIdArray& outlineIds, const AcGeMatrix3d& matrix);
