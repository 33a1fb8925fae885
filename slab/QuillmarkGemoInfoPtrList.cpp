#include "slab/QuillmarkGemoInfoPtrList.h"

#include "base/Rounding.h"
#include "cadutil/CADUtil.h"
#include "model/CodeTexts.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"
#include "platform/database/Text.h"
#include "platform/editor/Output.h"
#include "slab/SlabImages.h"
#include "slab/SlabRecords.h"

void CQuillmarkGemoInfoPtrList::GetProductGeom(const CString&)
{
    CProductPropertyPtrList products;
    products.GetProductData(1, L"\n请选择要排版的产品<退出>:", 1);
    if (products.length() == 0)
        return acutPrintf(L"\n没有选择产品");
    products.SortProductBlk(0, products.length() - 1, {L"使用部位", L"产品", L"表面", L"编号"});

    AcDbObjectIdArray shapeless;
    for (const auto& product : products) {
        const auto* code = Peek<AcDbText>(product->LabelId);
        const auto* region = Peek<AcDbRegion>(product->RegionId);
        EntityList edges = code && region ? region->explode() : EntityList();
        const bool hasRegion = !edges.empty();
        AcDbPolyline outline;
        CCADUtil::CreatePLine(edges, &outline);
        if (outline.numVerts() == 0)
            shapeless.append(product->LabelId);
        if (!hasRegion)
            continue;
        append({.Code = code->textString(),
                .UsePosition = product->UsePosition,
                .Material = product->MaterialName,
                .Surface = product->SurfaceName,
                .Quantity = 1,
                .LabelId = product->LabelId,
                .Length = RoundHalfUp(product->SizeX),
                .Width = RoundHalfUp(product->SizeY),
                .Points = outline.points2d()});
    }
    // The host would nest the others and leave these out without a word.
    RemarkOnProducts(shapeless, L"没有单一的轮廓，不能排版");
}

void CQuillmarkGemoInfoPtrList::GetDaBanGeom(const CString&)
{
    for (const CDaBanInfo& slab : SortedSlabsOf(SelectDaBanImages(0))) {
        CQuillmarkGemoInfo record{.Code = slab.m_BanHao,
                                  .Material = slab.m_Material,
                                  .Quantity = 1,
                                  .Length = slab.m_Width,
                                  .Width = slab.m_Height};
        // Where stone lies, so that the host puts no piece where the picture shows more than the slab.
        if (const AcDbExtents box = StoneOf(slab.m_ImageId); !box.isEmpty()) {
            const AcGePoint2d low = To2d(box.minPoint()), high = To2d(box.maxPoint());
            record.LabelId = slab.m_ImageId;
            record.Points = {low, {high.x, low.y}, high, {low.x, high.y}, low};
        }
        append(std::move(record));
    }
}
