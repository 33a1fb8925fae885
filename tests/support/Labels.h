// What the tests of the label commands share, in scripts and in the window.
#pragma once

#include "platform/database/Open.h"
#include "platform/database/RasterImage.h"
#include "tests/support/Panels.h"

inline const Quillmark& LabelAt(AcDbObjectId id)
{
    return *Peek<Quillmark>(id);
}

// The labels' box numbers in order, with "-" for none: "1 1 - 2".
inline std::string BoxesOf(const AcDbObjectIdArray& labels)
{
    CString boxes;
    for (const AcDbObjectId id : labels)
        boxes += L" " + (LabelAt(id).PackageNO.IsEmpty() ? L"-" : LabelAt(id).PackageNO);
    return boxes.Trimmed().Utf8();
}

// A picture of 1000 by 1000 whose file is missing, with its lower left corner at the place.
inline AcDbObjectId AddPicture(const AcGePoint2d& place, const CString& layer)
{
    auto image = std::make_unique<AcDbRasterImage>();
    image->transformBy(AcGeMatrix3d::translation(To3d(place).asVector()) * AcGeMatrix3d::scaling(1000));
    image->setLayer(WorkingDatabase()->layerTable().ensure(layer));
    return WorkingDatabase()->modelSpace().appendAcDbEntity(std::move(image));
}
