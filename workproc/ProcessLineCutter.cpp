/*
 * Splits curves at the outlines of products and neighbouring labels, and finds the curves that lie
 * inside given products. The constructor gathers the outlines and indexes their boxes once; each
 * cut then works out crossings only with the outlines near its curve. The search for curves inside
 * products goes the other way round: it indexes the curves and queries with each outline. The keys
 * of an index are positions in the list it was made from, so that list must keep its order as long
 * as the index is used.
 */
#include "workproc/ProcessLineCutter.h"

#include "cadutil/CADUtil.h"
#include "platform/database/Region.h"

#include <unordered_set>

ProcessLineCutter::ProcessLineCutter(const CProductPropertyPtrList& products, const AcDbObjectIdArray& otherLabelIds,
                                     double margin)
    : m_reach(products.OutlineExtents().padded(2 * margin + kTouchTolerance))
{
    for (const AcDbObjectId labelId : otherLabelIds)
        m_regionIds.append(CProductProperty::GetRegionId(labelId));
    for (const auto& product : products) {
        for (const CProductProperty& subProduct : product->SubProducts)
            m_regionIds.append(subProduct.RegionId);
        // A product that is divided into sub-products cuts with their outlines only, unless it has
        // a DetailName; then its own outline cuts as well.
        if (product->SubProducts.IsEmpty() || !product->DetailName.IsEmpty())
            m_regionIds.append(product->RegionId);
    }

    std::vector<SpatialIndex::Entry> boxes;
    // A region that cannot be opened gets no box but keeps its number, so a key still leads to the
    // right id.
    for (std::size_t i = 0; i < m_regionIds.size(); ++i)
        if (const auto* region = Peek<AcDbRegion>(m_regionIds.at(i)))
            boxes.push_back({i, region->shape().extents()});
    m_regions = SpatialIndex(boxes);
}

void ProcessLineCutter::Cut(const AcDbEntity& entity, EntityList& pieces) const
{
    const auto* curve = AcDbCurve::cast(&entity);
    const auto box = entity.getGeomExtents();
    // What is not a curve, has no extents or lies out of reach leaves no piece at all.
    if (!curve || !box || !box->overlaps(m_reach))
        return;

    AcGeDoubleArray cuts;
    // Only regions that opened in the constructor are indexed. They must still exist here, as the
    // result of Peek is used without a test.
    for (const SpatialIndex::Key near : m_regions.query(box->padded(kTouchTolerance)))
        if (const auto crossings = curve->intersectWith(*Peek<AcDbRegion>(m_regionIds.at(near))))
            for (const AcGePoint3d& point : *crossings)
                if (const auto parameter = curve->getParamAtPoint(point))
                    cuts.append(*parameter);
    // The crossings come outline by outline, so they have to be put in order along the curve
    // before it is split.
    std::ranges::sort(cuts);

    EntityList parts = curve->getSplitCurves(cuts);
    // A curve that was not split is passed on whole, as a copy.
    if (parts.empty())
        pieces.push_back(curve->clone());
    std::ranges::move(parts, std::back_inserter(pieces));
}

EntityList ProcessLineCutter::Cut(const EntityList& curves) const
{
    EntityList pieces;
    for (const auto& curve : curves)
        Cut(*curve, pieces);
    return pieces;
}

AcDbObjectIdArray NeighbourLabels(const CProductPropertyPtrList& products, double margin)
{
    std::unordered_set<AcDbObjectId> own;
    for (const auto& product : products)
        own.insert(product->LabelId);
    const AcDbExtents window = products.Window(margin);

    AcDbObjectIdArray labelIds;
    CProductPropertyPtrList::GetAllProductNo(labelIds, 0);
    std::erase_if(labelIds, [&](AcDbObjectId id) {
        const auto* outline = Peek<AcDbEntity>(CProductProperty::GetRegionId(id));
        if (!outline || own.contains(id))
            return true;
        const auto box = outline->getGeomExtents();
        // A label whose outline has no box stays in the list.
        return box && !window.contains(box->minPoint()) && !window.contains(box->maxPoint());
    });
    return labelIds;
}

std::vector<bool> FindCurvesInProducts(const AcDbObjectIdArray& labelIds, const std::vector<const AcDbCurve*>& curves)
{
    std::vector<bool> found(curves.size());
    const SpatialIndex boxes = IndexOfBoxes(curves);
    bool hasProduct = false;
    for (const AcDbObjectId labelId : labelIds) {
        const auto* outline = Peek<AcDbRegion>(CProductProperty::GetRegionId(labelId));
        if (!outline || outline->isNull())
            continue;
        hasProduct = true;
        // The boxes only narrow the choice, and the exact test decides. It is skipped for a curve
        // that an earlier product already holds.
        for (const SpatialIndex::Key near : boxes.query(outline->shape().extents()))
            found[near] = found[near] || CCADUtil::IsCurveInReg(curves[near], outline);
    }
    // Curves without extents are not in the index, so they are marked here, but only if at least
    // one label had a usable outline. Otherwise nothing is marked.
    for (std::size_t i = 0; hasProduct && i < curves.size(); ++i)
        found[i] = found[i] || (curves[i] && !curves[i]->getGeomExtents());
    return found;
}

SpatialIndex IndexOfBoxes(const std::vector<const AcDbCurve*>& curves)
{
    std::vector<SpatialIndex::Entry> boxes;
    // Null and shapeless curves are left out, but the others keep their position in the list as
    // key.
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (const auto box = curves[i] ? curves[i]->getGeomExtents() : std::nullopt)
            boxes.push_back({i, box->padded(kTouchTolerance)});
    return SpatialIndex(boxes);
}

std::vector<const AcDbCurve*> CurvesOf(const EntityList& entities)
{
    std::vector<const AcDbCurve*> curves;
    // An entity that is not a curve gives null, which keeps the positions equal to those of the
    // entities.
    for (const auto& entity : entities)
        curves.push_back(AcDbCurve::cast(entity.get()));
    return curves;
}
