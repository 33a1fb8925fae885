/*
 * Makes a planar shape into a drawing entity. Curves are broken into pieces, the faces they form
 * are found, and each face becomes a region of its own. A shape is never edited in place: set
 * operations and transformations compute a new one first and store it only on success, so a
 * failure leaves the region as it was.
 */
#include "platform/database/Region.h"

#include "platform/database/Open.h"
#include "platform/geometry/Faces.h"

#include <algorithm>
#include <iterator>

DEFINE_CARRIED_CLASS(AcDbRegion, L"REGION")

namespace {

void AppendPieces(const AcDbCurve* curve, CurveChain& pieces)
{
    // Callers pass the result of a cast or a lookup, which is null for anything that is no curve.
    if (curve)
        std::ranges::move(curve->pieces(), std::back_inserter(pieces));
}

BooleanOperation OperationOf(AcDb::BoolOperType type)
{
    if (type == AcDb::kBoolUnite)
        return BooleanOperation::Unite;
    return type == AcDb::kBoolIntersect ? BooleanOperation::Intersect : BooleanOperation::Subtract;
}

} // namespace

AcDbRegion::AcDbRegion(PlanarRegion shape)
{
    setShape(std::move(shape));
}

RegionList AcDbRegion::createFromCurves(CurveSpan curves)
{
    std::vector<PlanarRegion> faces = FacesFromCurves(curves);
    RegionList regions;
    regions.reserve(faces.size());
    for (PlanarRegion& face : faces)
        regions.push_back(std::make_unique<AcDbRegion>(std::move(face)));
    return regions;
}

RegionList AcDbRegion::createFromCurves(const EntityList& curves)
{
    CurveChain pieces;
    for (const auto& entity : curves)
        AppendPieces(AcDbCurve::cast(entity.get()), pieces);
    return createFromCurves(pieces);
}

RegionList AcDbRegion::createFromCurves(const AcDbObjectIdArray& curves)
{
    CurveChain pieces;
    pieces.reserve(curves.size());
    for (const AcDbObjectId id : curves)
        AppendPieces(Peek<AcDbCurve>(id), pieces);
    return createFromCurves(pieces);
}

const PlanarRegion& AcDbRegion::shape() const
{
    // A region made by default has no shape yet; this shared empty one spares the other methods a
    // null test.
    static const PlanarRegion empty;
    return m_shape ? *m_shape : empty;
}

void AcDbRegion::setShape(PlanarRegion shape)
{
    // A new object is made because clones and undo copies may still hold the old one.
    m_shape = std::make_shared<const PlanarRegion>(std::move(shape));
    // The block holds the edges of the former shape. Were it kept, prepareForSave would find it
    // present and the old outline would be saved.
    m_edgeBlock.setNull();
}

std::optional<AcDbRegion::AreaProperties> AcDbRegion::getAreaProp() const
{
    if (isNull())
        return std::nullopt;
    const AcDbExtents& box = shape().extents();
    return AreaProperties{To2d(shape().centroid()), To2d(box.minPoint()), To2d(box.maxPoint())};
}

Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, const AcDbRegion& other)
{
    auto result = shape().combined(OperationOf(operation), other.shape());
    if (!result)
        return Acad::eNonCoplanarGeometry;
    setShape(std::move(*result));
    return Acad::eOk;
}

std::optional<AcDbExtents> AcDbRegion::getGeomExtents() const
{
    return isNull() ? std::nullopt : std::optional(shape().extents());
}

EntityList AcDbRegion::explode() const
{
    return EntitiesFromPieces(shape().edges(), *this);
}

std::optional<AcGePoint3dArray> AcDbRegion::intersectWith(const AcDbEntity& other, AcDb::Intersect extend) const
{
    return IntersectOutlines(*this, other, extend);
}

bool AcDbRegion::subWorldDraw(AcGiWorldDraw& draw) const
{
    for (const CurveChain& loop : shape().loops())
        DrawChain(draw, loop);
    return true;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Leaving early for the identity keeps the shape shared and the edge block valid, where
    // setShape would discard the block.
    if (matrix == AcGeMatrix3d())
        return Acad::eOk;
    auto moved = shape().transformed(matrix);
    if (!moved)
        return Acad::eNotApplicable;
    setShape(std::move(*moved));
    return Acad::eOk;
}
