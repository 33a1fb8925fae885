// From photographs to slabs in the drawing. A drawing keeps its own copies, in a folder beside it that has its name, so
// that the two can be moved together.
#pragma once

#include "model/DaBanInfo.h"
#include "platform/database/Status.h"

// The drawing has no folder, or a photograph has no name or cannot be copied.
inline constexpr auto kPhotographNotCopied = static_cast<Acad::ErrorStatus>(14);
inline constexpr auto kRowNotExploded = static_cast<Acad::ErrorStatus>(20);

// Copies and defines each photograph, appends its record, and sorts the list. One that fails is named and left out, and
// the last such failure is the result.
Acad::ErrorStatus CopyDaBanImageFiles(const CStringArray& paths, CCDaBanInfoList& slabs);

// The user drags them into place as one row. A cancelled drag is no failure. Only a slab with a caption gets its
// record.
Acad::ErrorStatus InsertDaBanImages(const CCDaBanInfoList& slabs);

// One image, at the origin.
Acad::ErrorStatus CreateDaBanRasterImage(AcDbObjectId& imageId, AcDbObjectId definition);
// One image, dragged into place. After a cancel the id is null.
Acad::ErrorStatus InsertDaBanRasterImage(AcDbObjectId& imageId, AcDbObjectId definition);
// The same from a photograph, whose name becomes the caption.
Acad::ErrorStatus InsertSingleDaBanImage(AcDbObjectId& imageId, const CString& path);
