// Photographs in the drawing. A slab is any raster image on the layer 大板.
#pragma once

#include "platform/database/RasterImage.h"
#include "platform/geometry/SpatialIndex.h"

// Whether the current drawing has a file, from whose folder the paths of its pictures can start.
bool IsDrawingSaved();

// All the slabs of the drawing, or else those that the user selects.
AcDbObjectIdArray SelectDaBanImages(int whole);

// A definition that has the key already is used as it is, whatever its file. A failure is printed.
Acad::ErrorStatus GetOrCreateImageDef(AcDbObjectId& definition, const CString& key, const CString& path);
Acad::ErrorStatus AttachImageDefReactor(AcDbObjectId& reactor, AcDbObjectId definition, AcDbObjectId imageId);

// A copy of the image, without its XData and not in the drawing, clipped to the whole pixels nearest to the polygon.
// Null for what is no image, and for a polygon that encloses nothing.
std::unique_ptr<AcDbEntity> TrimRasterImage(const AcDbEntity* image, const AcGePoint2dArray& polygon);

// The stone of a slab is what its picture shows within the slab's recorded size, as that lies from the picture's lower
// left corner once the picture is brought to size. A slab without a usable size is taken to be all that its picture
// shows. Empty for what is no picture.
AcDbExtents StoneOf(AcDbObjectId imageId);

// Finds the slabs that something lies on, by bounding boxes alone, as far as their stone reaches.
class SlabFinder {
public:
    explicit SlabFinder(const AcDbObjectIdArray& imageIds);

    // The positions in that array, rising, of the images whose extents hold the whole box, or the whole entity.
    std::vector<int> SlabsUnder(const AcDbExtents& box) const;
    std::vector<int> SlabsUnder(const AcDbEntity* entity) const;

private:
    std::vector<SpatialIndex::Entry> m_slabs;
    SpatialIndex m_index;
};
