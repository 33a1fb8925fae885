/*
 * Keeps angular and arc-length dimensions as bare points and derives the rest when asked. The
 * sector() functions take the points into the dimension's plane and pick the turn to measure;
 * measurement and figure start from that result, so no stored angle can fall behind a moved point.
 * The two-line kind first has to find its centre where the lines cross.
 */
#include "platform/database/AngularDimension.h"

#include "platform/database/DimensionLayout.h"
#include "platform/database/DxfFiler.h"

// Two of these classes share the record name DIMENSION; acceptsDxf tells them apart by the kind of
// dimension.
DEFINE_DB_CLASS(AcDbSectorDimension, L"")
DEFINE_DB_CLASS(AcDb3PointAngularDimension, L"DIMENSION")
DEFINE_DB_CLASS(AcDbArcDimension, L"ARC_DIMENSION")
DEFINE_DB_CLASS(AcDb2LineAngularDimension, L"DIMENSION")

AcDbSectorDimension::AcDbSectorDimension(const AcGePoint3d& center, const AcGePoint3d& first, const AcGePoint3d& second,
                                         const AcGePoint3d& onArc, AcDbObjectId style)
    : AcDbDimension(kThreePointAngle, style)
{
    setPoint(k15, center);
    setPoint(k13, first);
    setPoint(k14, second);
    setPoint(k10, onArc);
}

DimensionSector AcDbSectorDimension::sector() const
{
    return DimensionSector::around(planePoint(k15), planePoint(k13), planePoint(k14), planePoint(k10));
}

DimensionFigure AcDbSectorDimension::figure(const DimensionLayout& layout) const
{
    return layout.angular(sector(), planePoint(k10));
}

Acad::ErrorStatus AcDbSectorDimension::dxfInFields(DxfInFiler& in)
{
    AcDbDimension::dxfInFields(in);
    readPoints(in, {k13, k14, k15});
    return Acad::eOk;
}

void AcDbSectorDimension::writeSector(DxfOutFiler& out, std::string_view subclass) const
{
    AcDbDimension::dxfOutFields(out);
    out.subclass(subclass);
    // With the centre at (0,0), k13 at (1,0), k14 at (0,1) and the arc point at (-1,-1), the
    // sector is the 270 degrees that start at k14, so k14 goes out as 13 and k13 as 14. The object
    // keeps its own order.
    const bool isInOrder = sector().first == planePoint(k13);
    out.point(13, point(isInOrder ? k13 : k14));
    out.point(14, point(isInOrder ? k14 : k13));
    writePoints(out, {k15});
}

double AcDb3PointAngularDimension::rawMeasurement() const
{
    return sector().sweep();
}

Acad::ErrorStatus AcDb3PointAngularDimension::dxfOutFields(DxfOutFiler& out) const
{
    writeSector(out, "AcDb3PointAngularDimension");
    return Acad::eOk;
}

double AcDbArcDimension::rawMeasurement() const
{
    // The radius is that of the first extension-line point, not of the arc point. With the centre
    // at (0,0), points at (2,0) and (0,2) and the arc point at (3,3), the length is 2 * pi/2,
    // about 3.14.
    return planePoint(k15).distanceTo(planePoint(k13)) * sector().sweep();
}

Acad::ErrorStatus AcDbArcDimension::dxfInFields(DxfInFiler& in)
{
    AcDbSectorDimension::dxfInFields(in);
    if (in.subclass("AcDbArcDimension")) {
        m_isPartial = in.integer(70) != 0;
        // The angles follow from the points, and a leader is not drawn again.
        for (const int code : {40, 41, 71, 16, 26, 36, 17, 27, 37})
            in.drop(code);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArcDimension::dxfOutFields(DxfOutFiler& out) const
{
    writeSector(out, "AcDbArcDimension");
    const DimensionSector turn = sector();
    // Taken from the same sector that ordered the points in writeSector, so 40 belongs to point 13
    // and 41 to point 14.
    out.real(40, (turn.first - turn.center).angle());
    out.real(41, (turn.second - turn.center).angle());
    out.integer(70, m_isPartial);
    out.integer(71, 0);
    return Acad::eOk;
}

AcDb2LineAngularDimension::AcDb2LineAngularDimension(const AcGePoint3d& firstStart, const AcGePoint3d& firstEnd,
                                                     const AcGePoint3d& secondStart, const AcGePoint3d& secondEnd,
                                                     const AcGePoint3d& onArc, AcDbObjectId style)
    : AcDbDimension(kTwoLineAngle, style)
{
    setPoint(k13, firstStart);
    setPoint(k14, firstEnd);
    setPoint(k15, secondStart);
    // Here k10 is an end of the second line, and k16 takes the part that k10 has in
    // AcDbSectorDimension.
    setPoint(k10, secondEnd);
    setPoint(k16, onArc);
}

DimensionSector AcDb2LineAngularDimension::sector() const
{
    const AcGePoint2d onArc = planePoint(k16);
    const AcGeVector2d first = (planePoint(k14) - planePoint(k13)).normal();
    const AcGeVector2d second = (planePoint(k10) - planePoint(k15)).normal();
    // Both directions have unit length, so this is the sine of the angle between them. Parallel
    // lines have no crossing and must leave before the divisions by it below.
    const double sine = first.crossProduct(second);
    if (std::abs(sine) < 1e-12)
        return {planePoint(k13), onArc, onArc};

    // The arc point is so much along one line plus so much along the other; the signs pick the two rays around it.
    const AcGePoint2d center = FootOnLine(planePoint(k13), first, planePoint(k15), second);
    // Takes the line's farther end along the chosen ray, but no farther than the arc point. With
    // the arc point 5 away, ends at 2 and 8 give 5; ends at -3 and -1 lie behind the centre and
    // give 0.001, which still marks the ray's direction. The inner max keeps the upper bound of
    // clamp from falling below the lower.
    const auto pointOnRay = [&](const AcGeVector2d& line, double share, PointCode start, PointCode end) {
        const AcGeVector2d ray = share < 0 ? -line : line;
        const double reach =
            std::max(ray.dotProduct(planePoint(start) - center), ray.dotProduct(planePoint(end) - center));
        return center + ray * std::clamp(reach, 1e-3, std::max(center.distanceTo(onArc), 1e-3));
    };
    // Crossing with one direction cancels the share along it. For lines along x and y that cross
    // at (0,0) and an arc point at (-2,3), the shares are -2 and 3, so the rays are -x and +y.
    return DimensionSector::around(center, pointOnRay(first, (onArc - center).crossProduct(second) / sine, k13, k14),
                                   pointOnRay(second, first.crossProduct(onArc - center) / sine, k15, k10), onArc);
}

double AcDb2LineAngularDimension::rawMeasurement() const
{
    return sector().sweep();
}

DimensionFigure AcDb2LineAngularDimension::figure(const DimensionLayout& layout) const
{
    return layout.angular(sector(), planePoint(k16));
}

Acad::ErrorStatus AcDb2LineAngularDimension::dxfInFields(DxfInFiler& in)
{
    AcDbDimension::dxfInFields(in);
    readPoints(in, {k13, k14, k15, k16});
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2LineAngularDimension::dxfOutFields(DxfOutFiler& out) const
{
    AcDbDimension::dxfOutFields(out);
    out.subclass("AcDb2LineAngularDimension");
    writePoints(out, {k13, k14, k15, k16});
    return Acad::eOk;
}
