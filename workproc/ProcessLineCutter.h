// One process line often runs along a whole course of panels. This cuts it where it crosses their outlines, so that
// each product finds its own piece.
#pragma once

#include "model/ProductPropertyPtrList.h"
#include "platform/database/Entity.h"
#include "platform/geometry/SpatialIndex.h"

class ProcessLineCutter {
public:
    // The outlines of the other labels cut too. Curves further than twice the margin from the products are dropped.
    ProcessLineCutter(const CProductPropertyPtrList& products, const AcDbObjectIdArray& otherLabelIds, double margin);

    // Appends the pieces, in order along the curve and with its properties.
    void Cut(const AcDbEntity& entity, EntityList& pieces) const;
    EntityList Cut(const EntityList& curves) const;

private:
    AcDbExtents m_reach;
    AcDbObjectIdArray m_regionIds;
    SpatialIndex m_regions;
};

// The labels that are not in the list, and whose outlines have a corner in the window around its products.
AcDbObjectIdArray NeighbourLabels(const CProductPropertyPtrList& products, double margin);

// Those of the curves that lie inside the product of one of these labels, or have no shape at all. Null is skipped.
std::vector<bool> FindCurvesInProducts(const AcDbObjectIdArray& labelIds, const std::vector<const AcDbCurve*>& curves);

// The boxes of the entities, under their positions.
SpatialIndex IndexOfBoxes(const std::vector<const AcDbCurve*>& curves);
std::vector<const AcDbCurve*> CurvesOf(const EntityList& entities);
