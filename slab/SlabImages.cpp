/*
 * Selects slab pictures, defines and clips them, and works out which slabs something lies on.
 * StoneOf cuts a picture's extents down to the recorded size; SlabFinder gathers these boxes once,
 * when it is built, and answers its queries from them. A finder therefore does not notice pictures
 * that are moved or edited afterwards.
 */
#include "slab/SlabImages.h"

#include "base/LayerNames.h"
#include "base/Rounding.h"
#include "cadutil/CADUtil.h"
#include "cadutil/FileUtil.h"
#include "model/XDataUtil.h"
#include "platform/database/Dictionary.h"
#include "platform/database/RasterImageDef.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "slab/SlabRecords.h"

namespace {

void RemoveAllXData(AcDbObject& object)
{
    // An application name with no data after it makes setXData delete that application's data. An
    // empty list would name no application and so delete nothing.
    ResBufList applications;
    for (const ResBuf& item : object.xData())
        if (item.code == AcDb::kDxfRegAppName)
            applications.push_back(item);
    object.setXData(applications);
}

std::vector<SpatialIndex::Entry> BoxesOf(const AcDbObjectIdArray& imageIds)
{
    // The key of a box is its position in imageIds. A picture without extents still gets an entry,
    // so that the later positions do not shift.
    std::vector<SpatialIndex::Entry> boxes;
    for (const AcDbObjectId id : imageIds)
        boxes.push_back({boxes.size(), StoneOf(id)});
    return boxes;
}

} // namespace

AcDbExtents StoneOf(AcDbObjectId imageId)
{
    AcDbExtents box;
    if (!CCADUtil::GetGeomExtent(Peek<AcDbRasterImage>(imageId), box))
        return box;
    CDaBanInfo slab;
    CXDataUtil::GetDaBanInfo(imageId, slab);
    if (!HasUsableSize(slab))
        return box;
    const AcGePoint3d low = box.minPoint(), high = box.maxPoint();
    // A picture from x = 1000 to 4200 with a recorded width of 3000 ends at 4000. With a recorded
    // width of 5000 it ends at 4200, where the picture does.
    return {low, {std::min(high.x, low.x + slab.m_Width), std::min(high.y, low.y + slab.m_Height), high.z}};
}

bool IsDrawingSaved()
{
    const CString& file = CurrentDocument().fileName();
    // A name alone is not enough, as a new drawing can have one before it is first saved.
    return !file.IsEmpty() && CFileUtil::IsFileExists(file);
}

AcDbObjectIdArray SelectDaBanImages(int whole)
{
    const SelectionFilter slabs{{0, L"IMAGE"}, {8, kSlabLayer}};
    return (whole ? acedSSGetAll(slabs) : acedSSGet(L" 请选择大板图片<退出>：", slabs)).ids();
}

Acad::ErrorStatus GetOrCreateImageDef(AcDbObjectId& definition, const CString& key, const CString& path)
{
    definition.setNull();
    const auto dictionary = OpenForWrite<AcDbDictionary>(AcDbRasterImageDef::createImageDictionary(CurrentDatabase()));
    if (!dictionary)
        return dictionary.status();
    definition = dictionary->getAt(key);
    if (!definition.isNull())
        return Acad::eOk;

    // The definition enters the dictionary only after its file has been found and loaded. A failed
    // call thus leaves the key free, and AdoptPhotograph can try again with another path.
    auto picture = std::make_unique<AcDbRasterImageDef>();
    if (const auto status = picture->setSourceFileName(path)) {
        acutPrintf(L"错误: 找不到图片:%s.\n", path);
        return status;
    }
    if (const auto status = picture->load()) {
        acutPrintf(L"错误: 打开图片失败.\n");
        return status;
    }
    definition = dictionary->setAt(key, std::move(picture));
    return definition.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus AttachImageDefReactor(AcDbObjectId& reactor, AcDbObjectId definition, AcDbObjectId imageId)
{
    const auto image = OpenForWrite<AcDbRasterImage>(imageId);
    if (!image)
        return image.status();
    if (image->imageDefId() != definition)
        return Acad::eInvalidInput;
    reactor = image->attachReactor();
    return reactor.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

std::unique_ptr<AcDbEntity> TrimRasterImage(const AcDbEntity* image, const AcGePoint2dArray& polygon)
{
    const auto* whole = AcDbRasterImage::cast(image);
    if (!whole)
        return nullptr;
    // The clip boundary is given in the picture's pixels, while the polygon comes in drawing
    // coordinates.
    const AcGeMatrix3d toPixels = whole->getPixelToModelTransform().inverse();
    AcGePoint2dArray pixels;
    for (const AcGePoint2d& point : polygon) {
        const AcGePoint3d pixel = toPixels * To3d(point);
        pixels.append({RoundHalfUp(pixel.x), RoundHalfUp(pixel.y)});
    }

    auto clip = Clone(*whole);
    if (clip->setClipBoundary(AcDbRasterImage::kPoly, pixels) != Acad::eOk)
        return nullptr;
    RemoveAllXData(*clip);
    return clip;
}

// The index is built from m_slabs, so that member must stay declared before m_index.
SlabFinder::SlabFinder(const AcDbObjectIdArray& imageIds) : m_slabs(BoxesOf(imageIds)), m_index(m_slabs) {}

std::vector<int> SlabFinder::SlabsUnder(const AcDbExtents& box) const
{
    std::vector<int> slabs;
    // Nothing is sorted here: the rising order of the result is that in which the query gives its
    // keys.
    for (const SpatialIndex::Key slab : m_index.query(box))
        if (CCADUtil::ExtInclude(box, m_slabs[slab].box))
            slabs.push_back(static_cast<int>(slab));
    return slabs;
}

std::vector<int> SlabFinder::SlabsUnder(const AcDbEntity* entity) const
{
    AcDbExtents box;
    return CCADUtil::GetGeomExtent(entity, box) ? SlabsUnder(box) : std::vector<int>();
}
