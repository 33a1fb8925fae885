// CPrdCommand: outlines for the host's nesting, and pictures of the material on the products.
#include "frame/PrdCommand.h"

#include "base/IniFile.h"
#include "cadutil/CADUtil.h"
#include "cadutil/FileUtil.h"
#include "cadutil/LayerUtil.h"
#include "model/Catalogues.h"
#include "model/ProductPropertyPtrList.h"
#include "model/XDataUtil.h"
#include "platform/editor/DrawOrder.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "slab/Nesting.h"
#include "slab/QuillmarkGemoInfoPtrList.h"
#include "slab/SlabImages.h"

#include <algorithm>

namespace {

// Empty when the catalogue names none, or the file is not there.
CString PictureOfMaterial(const CString& name)
{
    CMatCategoryRecord material;
    if (!g_MatRecList.FindBYDisplayName(name, material) || material.PictureURL.IsEmpty())
        return {};
    // The catalogue may write its path with either slash; one form is used from here on.
    const CString file = GetConfigFolder() + L"材料图片/" + material.PictureURL.Replaced(L"\\", L"/");
    return CFileUtil::IsFileExists(file) ? file : CString();
}

// From the origin to the lower left corner of the box, enlarged only if it is too small.
void Cover(AcDbRasterImage& picture, const AcDbExtents& box)
{
    const AcDbExtents own = *picture.getGeomExtents();
    // One factor for both directions keeps the proportions. A picture 1000 wide and 500 high over
    // a box 1200 by 800 needs 1.2 and 1.6, so it grows by 1.6 to 1600 by 800. A picture that is
    // large enough keeps factor 1, and what sticks out is clipped later.
    const double factor = std::max({1.0, box.height() / own.height(), box.width() / own.width()});
    // The scaling acts first, about the origin, and the move second. The other way round, the
    // distance to the box would be enlarged too.
    picture.transformBy(AcGeMatrix3d::translation(box.minPoint().asVector()) * AcGeMatrix3d::scaling(factor));
}

} // namespace

void CPrdCommand::GetProductGeom(CQuillmarkGemoInfoPtrList& outlines)
{
    outlines.GetProductGeom(L"\n请选择要排版的产品<退出>:");
    if (outlines.isEmpty())
        acutPrintf(L"\n没有选择产品");
}

void CPrdCommand::GetDabanGeomInfo(CQuillmarkGemoInfoPtrList& outlines)
{
    outlines.GetDaBanGeom(L"\n请选择大板<退出>:");
    if (outlines.isEmpty())
        acutPrintf(L"\n没有选择大板");
}

void CPrdCommand::RenderProduct()
{
    if (!IsDrawingSaved())
        return acutPrintf(L"请先保存dwg文件,再插入图片\n");
    CProductPropertyPtrList products;
    products.GetProductData(1, L"\n请选择要生成效果图的产品<退出>:", 1);
    if (products.length() == 0)
        return acutPrintf(L"\n没有选择产品");

    AcDbObjectIdArray pictures;
    for (const auto& product : products) {
        const CString file = PictureOfMaterial(product->ProductDefine.MaterialNM);
        // A material without a picture gives an empty file name, for which CreateProductImg
        // returns null; that product is passed over and the rest go on.
        if (const AcDbObjectId picture = CreateProductImg(product->LabelId, product->RegionId, file); !picture.isNull())
            pictures.append(picture);
    }
    // Done once for all pictures, and at the bottom, so that they do not hide the outlines and
    // labels drawn over them.
    acedDrawOrderInherit({}, pictures, kDrawOrderBottom);
    acedCommandS({L"regen"});
}

// Every failure returns before anything is added to model space, so a product gets either a
// clipped and linked picture or none. The image definition may already have been made by then.
AcDbObjectId CPrdCommand::CreateProductImg(AcDbObjectId labelId, AcDbObjectId regionId, const CString& file)
{
    // The later of the two slashes starts the file name: in a/b\c.png they are at 1 and 3, which
    // leaves c.png. Without either, as in an empty name, this is -1 and the method gives up.
    const int separator = std::max(file.ReverseFind(L'/'), file.ReverseFind(L'\\'));
    AcDbObjectId definition;
    // The whole picture never enters the drawing, where it would be taken for a slab.
    AcDbRasterImage whole;
    // Both calls give a nonzero status on failure. Their order matters, as the first fills in the
    // definition that the second uses.
    if (separator < 0 || GetOrCreateImageDef(definition, file.Mid(separator + 1), file) ||
        whole.setImageDefId(definition))
        return {};
    const auto outline = StraightOutlineOf(RegionOfProduct(labelId, regionId));
    AcDbExtents box;
    if (!CCADUtil::GetGeomExtent(outline.get(), box))
        return {};

    // The picture must be in its final place and size before trimming, because the outline's
    // points are in drawing coordinates.
    Cover(whole, box);
    auto clip = TrimRasterImage(&whole, outline->points2d());
    if (!clip)
        return {};
    // The layer is set while the clip is still owned here; the pointer is given away in the next
    // step.
    clip->setLayer(CLayerUtil::CreateLayer(kNestingLayer, AcCmColor::kForeground));
    const AcDbObjectId clipId = CCADUtil::AddToModelSpace(std::move(clip));
    // The label can be linked only now, since the clip has no id until it is in the drawing.
    CXDataUtil::SetTrimImgId(OpenForWrite<AcDbEntity>(labelId).get(), clipId);
    return clipId;
}
