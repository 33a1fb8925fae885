#include "slab/Nesting.h"

#include "cadutil/CADUtil.h"
#include "cadutil/DragEntJig.h"
#include "cadutil/LayerUtil.h"
#include "model/CodeTexts.h"
#include "model/ProductPropertyPtrList.h"
#include "model/Quillmark.h"
#include "model/XDataUtil.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/Region.h"
#include "platform/editor/Document.h"
#include "platform/editor/DrawOrder.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/geometry/Limits.h"
#include "platform/system/Error.h"
#include "slab/ImageCommand.h"
#include "slab/SlabImages.h"

#include <algorithm>

namespace {

// Null for a bound label, whose pieces have labels of their own, and for whatever else is no label or plain text.
std::unique_ptr<AcDbText> CopyOfCode(AcDbObjectId productId)
{
    const auto* code = Peek<AcDbText>(productId);
    return code && (code->isExactly<Quillmark>() || code->isExactly<AcDbText>()) ? Clone(*code) : nullptr;
}

// Adds the outline and the copy, which may be null, and ties them to each other, to the clip and to the product.
void AddPiece(std::unique_ptr<AcDbPolyline> newOutline, std::unique_ptr<AcDbText> copy, AcDbObjectId clipId,
              AcDbObjectId productId)
{
    const auto outline =
        OpenForWrite<AcDbEntity>(CCADUtil::AddToModelSpace(std::move(newOutline)), {.evenIfLocked = true});
    AcDbObjectId copyId;
    if (copy) {
        copy->setLayer(NestingLayer());
        CXDataUtil::SetTrimImgId(copy.get(), clipId);
        CXDataUtil::SetTrimImgPlineId(copy.get(), outline.get());
        CXDataUtil::SetProductOrgNoId(copy.get(), productId);
        copyId = CCADUtil::AddToModelSpace(std::move(copy));
    }
    CXDataUtil::SetTrimImgId(outline.get(), clipId);
    CXDataUtil::SetProductNoId(outline.get(), copyId);
    CXDataUtil::SetProductOrgNoId(outline.get(), productId);
}

// Gives the clip; without one, nothing has been added.
AcDbObjectId NestProduct(AcDbObjectId labelId, AcDbObjectId regionId, AcDbObjectId slabId, const AcGeMatrix3d& move)
{
    auto outline = StraightOutlineOf(regionId);
    if (!outline)
        return {};
    outline->transformBy(move);
    auto clip = CutClip(slabId, *outline);
    if (!clip)
        return {};
    clip->transformBy(move.inverse());
    const AcDbObjectId clipId = CCADUtil::AddToModelSpace(std::move(clip));

    outline->setLayer(NestingLayer());
    auto copy = CopyOfCode(labelId);
    if (copy)
        copy->transformBy(move);
    AddPiece(std::move(outline), std::move(copy), clipId, labelId);
    return clipId;
}

// One selection and one drag. False when the user has had enough.
bool NestSelection(const AcDbObjectIdArray& slabIds)
{
    CProductPropertyPtrList products;
    products.GetProductData(1, L" 请选择要排版的产品编号<退出>：", 1);
    if (products.length() == 0)
        return false;

    AcDbObjectIdArray labelIds, regionIds;
    EntityList edges;
    for (const auto& product : products) {
        labelIds.append(product->LabelId);
        regionIds.append(product->RegionId);
        if (const auto* region = Peek<AcDbRegion>(product->RegionId))
            std::ranges::move(region->explode(), std::back_inserter(edges));
    }
    for (const auto& edge : edges)
        edge->setVisibility(AcDb::kVisible);
    const AcDbExtents extents = CCADUtil::GetGeomExtents(edges);
    CCADUtil::CurveRemoveDup(edges);
    if (edges.empty()) {
        acutPrintf(L"\n没有得到产品的区域");
        return false;
    }

    const auto move = DragOntoSlab(CCADUtil::MakeABlock(nullptr, std::move(edges)), extents);
    if (move)
        TrimProductsOnDaBan(labelIds, regionIds, slabIds, *move);
    return move.has_value();
}

void PlaceCodeAt(AcDbText& code, const AcGePoint3d& centre)
{
    // A text that stands on its left end pays no heed to its alignment point, and would stay behind on the product.
    if (code.horizontalMode() == AcDb::kTextLeft && code.verticalMode() == AcDb::kTextBase)
        code.centerOn(centre);
    else
        code.setAlignmentPoint(centre);
}

AcDbObjectId IdFromHost(std::int64_t number)
{
    return CurrentDatabase().idOfHandle(static_cast<AcDbHandle>(number));
}

} // namespace

AcDbObjectId NestingLayer()
{
    return CLayerUtil::CreateLayer(kNestingLayer, AcCmColor::kRed);
}

std::unique_ptr<AcDbPolyline> StraightOutlineOf(AcDbObjectId regionId)
{
    const auto* region = Peek<AcDbRegion>(regionId);
    if (!region)
        return nullptr;
    EntityList edges = region->explode();
    auto outline = std::make_unique<AcDbPolyline>();
    CCADUtil::CreatePLineNotArc(edges, outline.get());
    return outline->numVerts() > 0 ? std::move(outline) : nullptr;
}

AcDbObjectId RegionOfProduct(AcDbObjectId labelId, AcDbObjectId otherwise)
{
    const auto* label = Peek<Quillmark>(labelId);
    return label ? label->RegionId : otherwise;
}

std::optional<AcGeMatrix3d> DragOntoSlab(AcDbObjectId block, const AcDbExtents& extents)
{
    if (block.isNull())
        return std::nullopt;
    const AcGePoint3d low = To3d(To2d(extents.minPoint())), high = To3d(To2d(extents.maxPoint()));
    const AcGePoint3dArray grips{low, {low.x, high.y, 0}, high, {high.x, low.y, 0}, MidPoint(low, high)};

    AcDbBlockReference reference(low, block);
    CDragEntJig jig(&reference);
    jig.m_Prompt = L"\n 请移动产品到大板的合适位置[基点在左下角(1)/左上角(2)/右上角(3)/右下角(4)/中心(5)]<退出>";
    jig.setKeywordList(L"1 2 3 4 5");
    jig.SetBasePoints(grips);
    jig.m_DragPt = jig.m_CenterPt = low;
    int held = 1;
    if (jig.StartDrag(held) != RTNORM)
        return std::nullopt;
    return AcGeMatrix3d::translation(jig.m_DragPt - grips[held - 1]);
}

void TrimProductsOnDaBan(const AcDbObjectIdArray& labelIds, const AcDbObjectIdArray& regionIds,
                         const AcDbObjectIdArray& slabIds, const AcGeMatrix3d& move)
{
    const auto regionOf = [&](int product) {
        return RegionOfProduct(labelIds[product], product < regionIds.length() ? regionIds[product] : AcDbObjectId());
    };
    const SlabFinder finder(slabIds);
    std::vector<std::vector<int>> productsOn(slabIds.size());
    for (int product = 0; product < labelIds.length(); ++product) {
        if (AcDbExtents box; CCADUtil::GetGeomExtent(Peek<AcDbRegion>(regionOf(product)), box)) {
            box.transformBy(move);
            for (const int slab : finder.SlabsUnder(box))
                productsOn[slab].push_back(product);
        }
    }

    AcDbObjectIdArray background;
    SelectionSet leftOut(labelIds);
    for (int slab = 0; slab < slabIds.length(); ++slab) {
        for (const int product : productsOn[slab]) {
            if (const auto clipId = NestProduct(labelIds[product], regionOf(product), slabIds[slab], move);
                !clipId.isNull()) {
                background.append(AcDbObjectIdArray{clipId, regionOf(product)});
                leftOut.remove(labelIds[product]);
            }
        }
    }
    // Else they would stay off the slab without a word.
    RemarkOnProducts(leftOut.ids(), L"没有完全放在一块大板内，或没有单一的轮廓，未排版");
    acedDrawOrderInherit({}, background, kDrawOrderBottom);
    acedCommandS({L"regen"});
}

void RemarkOnPiecesOffSlabs(const AcDbObjectIdArray& slabIds, const AcDbObjectIdArray& codeIds)
{
    const SlabFinder finder(slabIds);
    AcDbObjectIdArray off;
    for (const AcDbObjectId code : codeIds)
        if (const auto* outline = Peek<AcDbEntity>(CXDataUtil::GetTrimImgPlineId(code));
            outline && finder.SlabsUnder(outline).empty())
            off.append(ProductOfCode(code));
    RemarkOnProducts(off, L"不完全在一块大板内，不计入出材率");
}

std::unique_ptr<AcDbEntity> CutClip(AcDbObjectId slabId, const AcDbPolyline& outline)
{
    auto clip = TrimRasterImage(Peek<AcDbEntity>(slabId), outline.points2d());
    if (clip)
        clip->setLayer(NestingLayer());
    return clip;
}

std::unique_ptr<AcDbEntity> TrimDaBanImgByPline(const AcDbObjectIdArray& slabIds, AcDbObjectId outlineId)
{
    const auto* outline = Peek<AcDbPolyline>(outlineId);
    for (const int slab : SlabFinder(slabIds).SlabsUnder(outline))
        if (auto clip = CutClip(slabIds[slab], *outline))
            return clip;
    return nullptr;
}

void CImageCommand::TrimCADImg()
{
    const AcDbObjectIdArray slabIds = SelectDaBanImages(1);
    if (slabIds.isEmpty())
        return acutPrintf(L"\n当前图纸没有大板图片");
    while (NestSelection(slabIds))
        continue;
}

void CImageCommand::TrimProductImg(const AcGePoint2dArray& points, std::int64_t productId, std::int64_t imageId,
                                   AcGePoint2d place, float angle)
{
    // An outline without a point is no piece, and would leave a copy of the label on the slab with nothing under it.
    if (points.isEmpty())
        return;
    // A host may hand over any number; one that no drawing can hold would leave this one unable to be saved.
    const auto isAbsurd = [](const AcGePoint2d& point) { return IsAbsurd(point.x) || IsAbsurd(point.y); };
    const CString absurd = std::ranges::any_of(points, isAbsurd) ? L"pts"
                           : isAbsurd(place)                     ? L"basePt"
                           : IsAbsurd(angle)                     ? L"rotation"
                                                                 : L"";
    if (!absurd.IsEmpty())
        throw Error(Format(L"TrimProductImg 的 %s 中有图纸容不下的数", absurd));
    const DocumentLock lock;
    const AcDbObjectId nestingLayer = NestingLayer(), product = IdFromHost(productId), slab = IdFromHost(imageId);
    AcDbExtents slabBox;
    const bool hasSlab = CCADUtil::GetGeomExtent(Peek<AcDbRasterImage>(slab), slabBox);
    const AcGeVector3d corner = hasSlab ? slabBox.minPoint().asVector() : AcGeVector3d();
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(ToRadians(angle));
    const AcGeMatrix3d placement = AcGeMatrix3d::translation(corner + To3d(place.asVector())) * turn;

    auto outline = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d& point : points)
        outline->addVertex(point);
    outline->setClosed(true);
    outline->transformBy(placement);
    outline->setLayer(hasSlab ? nestingLayer : CLayerUtil::GetLayerId(kNoticeLayer));
    if (angle != 0)
        CXDataUtil::SeRotationtMatrix(outline.get(), turn);

    if (!Peek<AcDbText>(product))
        acutPrintf(L"\ntextOldId=%lld 没有对应的产品", productId);
    if (!hasSlab)
        acutPrintf(L"\nimgOldId=%lld 没有对应的大板", imageId);
    else if (Peek<AcDbText>(product) && SlabFinder({slab}).SlabsUnder(outline.get()).empty())
        RemarkOnProducts({product}, L"没有完全放在指定的大板内");

    auto clip = CutClip(slab, *outline);
    if (clip)
        clip->transformBy(placement.inverse());
    const AcDbObjectId clipId = CCADUtil::AddToModelSpace(std::move(clip));

    auto copy = CopyOfCode(product);
    if (copy)
        PlaceCodeAt(*copy, hasSlab ? outline->getGeomExtents().value_or(slabBox).center() : AcGePoint3d::kOrigin);
    AddPiece(std::move(outline), std::move(copy), clipId, product);
    acedDrawOrderInherit({}, {clipId}, kDrawOrderBottom);
    acedCommandS({L"regen"});
}
