// Nesting (排版) shows where each product is cut from a slab. A nested piece is three entities on the layer 排版, tied
// by XData: the product's outline and a copy of its label lie on the slab, and the clip, a copy of the photograph cut
// to that outline, lies on the product.
#pragma once

#include "platform/database/Polyline.h"

// Made when it is missing.
AcDbObjectId NestingLayer();

// A region's edge in straight segments, its first vertex repeated at the end. Null for what is no region, and for one
// whose edges make no single chain.
std::unique_ptr<AcDbPolyline> StraightOutlineOf(AcDbObjectId regionId);

// A label knows its own region; a plain code text has the one that is given.
AcDbObjectId RegionOfProduct(AcDbObjectId labelId, AcDbObjectId otherwise);

// The user drags a block whose origin is the lower left corner of the extents, by a corner or the centre of those.
// Gives the move, or nothing for a cancel.
std::optional<AcGeMatrix3d> DragOntoSlab(AcDbObjectId block, const AcDbExtents& extents);

// Nests each product on every slab that holds it after the move, and names the others.
void TrimProductsOnDaBan(const AcDbObjectIdArray& labelIds, const AcDbObjectIdArray& regionIds,
                         const AcDbObjectIdArray& slabIds, const AcGeMatrix3d& move);

// Of the copies among these entities, names the products of those whose outline lies on no slab, which the yield
// leaves out.
void RemarkOnPiecesOffSlabs(const AcDbObjectIdArray& slabIds, const AcDbObjectIdArray& codeIds);

// The clip of what lies under the outline, still in its place on the slab and not in the drawing; null when there is
// none. The second form takes the first slab that holds the outline.
std::unique_ptr<AcDbEntity> CutClip(AcDbObjectId slabId, const AcDbPolyline& outline);
std::unique_ptr<AcDbEntity> TrimDaBanImgByPline(const AcDbObjectIdArray& slabIds, AcDbObjectId outlineId);
