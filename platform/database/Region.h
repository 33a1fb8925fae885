// A level area with exact edges, such as the outline of a product. It may have holes and several parts.
//
// The REGION record holds a solid modeller's private data, which we neither read nor write: one from another program
// stays an opaque object. Ours is saved as its outline: one closed curve where that will do, and otherwise a reference
// to an anonymous block that holds the edges.
#pragma once

#include "platform/database/Curve.h"
#include "platform/geometry/PlanarRegion.h"

class AcDbRegion;

using RegionList = std::vector<std::unique_ptr<AcDbRegion>>;

namespace AcDb {

enum BoolOperType { kBoolUnite, kBoolIntersect, kBoolSubtract };

} // namespace AcDb

class AcDbRegion : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbRegion, AcDbEntity)

    struct AreaProperties {
        AcGePoint2d centroid;
        AcGePoint2d extentsLow;
        AcGePoint2d extentsHigh;
    };

    AcDbRegion() = default;
    explicit AcDbRegion(PlanarRegion shape);

    // A region for each of the smallest closed faces that the curves form; a frame around other faces is one too. Empty
    // when there is none. The curves may cross and overlap, and what is no curve is passed over.
    static RegionList createFromCurves(CurveSpan curves);
    static RegionList createFromCurves(const EntityList& curves);
    static RegionList createFromCurves(const AcDbObjectIdArray& curves);

    const PlanarRegion& shape() const;
    bool isNull() const { return shape().isEmpty(); }
    double area() const { return shape().area(); }
    double perimeter() const { return shape().perimeter(); }
    // In the world's XY plane. Nothing for a null region.
    std::optional<AreaProperties> getAreaProp() const;
    // Inside or on the boundary, as seen from above.
    bool contains(const AcGePoint3d& point) const { return shape().classify(point) != Containment::Outside; }

    // The other region stays as it is, and this one may become null. Regions at different heights give
    // eNonCoplanarGeometry and no change.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, const AcDbRegion& other);

    std::optional<AcDbExtents> getGeomExtents() const override;
    // The edges of all loops in order, as lines, arcs, circles, ellipses and splines.
    EntityList explode() const override;
    std::optional<AcGePoint3dArray> intersectWith(const AcDbEntity& other,
                                                  AcDb::Intersect extend = AcDb::kOnBothOperands) const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

    void prepareForSave() override;
    std::unique_ptr<AcDbEntity> dxfCarrier() const override;
    Acad::ErrorStatus readCarrier(const AcDbEntity& carrier) override;

protected:
    // Refuses to tilt the region.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void setShape(PlanarRegion shape);

    // Shared with clones and with the copies kept for undo.
    std::shared_ptr<const PlanarRegion> m_shape;
    // The block that holds the edges of the present shape, once there is one. It is never changed.
    AcDbObjectId m_edgeBlock;
};
