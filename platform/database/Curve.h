// What lines, arcs, circles, ellipses, splines and polylines have in common. A class gives its shape as pieces(), and
// every query here is answered from those. Points are world coordinates, so a mirrored entity lies where it appears.
//
// A parameter is no distance. On a line it happens to be one; on an arc or circle it is the angle (an arc that crosses
// zero ends above 2 pi), on an ellipse the eccentric angle, on a spline the knot value, and on a polyline the number of
// the segment plus the fraction of its length.
#pragma once

#include "platform/database/Entity.h"
#include "platform/geometry/CurveChain.h"

class CurvePath;

class AcDbCurve : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbCurve, AcDbEntity)

    // A line, arc, circle, ellipse or spline of this shape. An arc or ellipse is turned round, if need be, so that its
    // normal is on the side of the given one.
    static std::unique_ptr<AcDbCurve> fromPiece(const CurvePiece& piece,
                                                const AcGeVector3d& normal = AcGeVector3d::kZAxis);

    // One piece, or one for each segment of a polyline. Empty for a curve that has no shape yet.
    virtual CurveChain pieces() const = 0;

    // The origin for a curve without a shape.
    virtual AcGePoint3d startPoint() const;
    virtual AcGePoint3d endPoint() const;
    double startParam() const;
    double endParam() const;
    // At the middle of the parameter range.
    AcGePoint3d midPoint() const;
    // The distance at the end parameter.
    virtual double length() const;
    virtual bool isClosed() const;

    // Each gives nothing for a parameter, distance or point that is not on the curve. Distances count from the start.
    std::optional<AcGePoint3d> getPointAtParam(double param) const;
    std::optional<AcGePoint3d> getPointAtDist(double distance) const;
    std::optional<double> getDistAtParam(double param) const;
    std::optional<double> getParamAtDist(double distance) const;
    std::optional<double> getParamAtPoint(const AcGePoint3d& point) const;
    // Extended, a line is endless and an arc or ellipse whole; splines and polylines stay as they are.
    std::optional<AcGePoint3d> getClosestPointTo(const AcGePoint3d& point, bool extend = false) const;

    // The curves between the parameters, in order, with this one's properties. Parameters at an end of an open curve,
    // outside the range or repeated are ignored. A circle, a whole ellipse or a closed polyline is cut at the
    // parameters only, starting from the lowest. Empty when nothing is cut.
    virtual EntityList getSplitCurves(const AcGeDoubleArray& params) const;
    // The parallel, with this curve's properties. A positive distance makes an arc, circle or ellipse larger, and goes
    // to the right of any other curve as seen from above. Empty when there is no room for it.
    virtual EntityList getOffsetCurves(double distance) const;

    std::optional<AcDbExtents> getGeomExtents() const override;
    // With a curve or a region, as seen from above; the points lie on this curve, in order. Curves that run along each
    // other have no point there. Polylines, splines and regions are never extended.
    std::optional<AcGePoint3dArray> intersectWith(const AcDbEntity& other,
                                                  AcDb::Intersect extend = AcDb::kOnBothOperands) const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

protected:
    // Whether the parameter counts segments.
    virtual bool isSegmented() const { return false; }
    CurvePath path() const;
};

// The pieces of a curve or the edges of a region; nothing for any other entity.
std::optional<CurveChain> OutlineOf(const AcDbEntity& entity);
// What intersectWith gives for curves and regions.
std::optional<AcGePoint3dArray> IntersectOutlines(const AcDbEntity& first, const AcDbEntity& second,
                                                  AcDb::Intersect extend);
// An entity for each piece, as fromPiece makes it, with the properties of the source.
EntityList EntitiesFromPieces(CurveSpan pieces, const AcDbEntity& source,
                              const AcGeVector3d& normal = AcGeVector3d::kZAxis);
// Points along it whose chords stay within the deviation.
AcGePoint3dArray FlattenedChain(CurveSpan chain, double deviation);
// As one unbroken line.
void DrawChain(AcGiWorldDraw& draw, CurveSpan chain);
