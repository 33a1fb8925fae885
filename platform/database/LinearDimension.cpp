/*
 * Measures, draws and files dimensions that are laid out in a plane from stored points. The linear
 * kinds share one implementation that asks lineAngle() for the direction: the aligned kind derives
 * it from its two measured points, the rotated kind returns a stored angle. Measurement, figure
 * and definition point all go through that call, so they agree. The ordinate kind stands apart and
 * takes one coordinate of a point relative to a datum.
 */
#include "platform/database/LinearDimension.h"

#include "platform/database/DimensionLayout.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/PlaneAxes.h"

DEFINE_DB_CLASS(AcDbLinearDimension, L"")
DEFINE_DB_CLASS(AcDbAlignedDimension, L"DIMENSION")
DEFINE_DB_CLASS(AcDbRotatedDimension, L"DIMENSION")
DEFINE_DB_CLASS(AcDbOrdinateDimension, L"DIMENSION")

namespace {

constexpr int kMeasuresX = 64;

} // namespace

AcDbLinearDimension::AcDbLinearDimension(Kind kind, const AcGePoint3d& first, const AcGePoint3d& second,
                                         const AcGePoint3d& onLine, AcDbObjectId style)
    : AcDbDimension(kind, style)
{
    setPoint(k13, first);
    setPoint(k14, second);
    setPoint(k10, onLine);
}

double AcDbLinearDimension::rawMeasurement() const
{
    // Projects the span between the points onto the dimension line. From (0,0) to (3,4) this gives
    // 3 at angle 0 and 5 at the angle of the points themselves. The absolute value makes the order
    // of the points irrelevant.
    return std::abs((planePoint(k14) - planePoint(k13)).dotProduct(Direction(lineAngle())));
}

AcGeVector2d AcDbLinearDimension::extensionDirection() const
{
    // Testing the sine catches half a turn as well as 0. At either angle the second form would run
    // parallel to the dimension line and never meet it.
    return std::abs(std::sin(m_oblique)) < 1e-6 ? Direction(lineAngle()).perpVector()
                                                : Direction(lineAngle() + m_oblique);
}

DimensionFigure AcDbLinearDimension::figure(const DimensionLayout& layout) const
{
    return layout.linear(planePoint(k13), planePoint(k14), planePoint(k10), Direction(lineAngle()),
                         extensionDirection());
}

AcGePoint3d AcDbLinearDimension::definitionPoint() const
{
    // The place where the second extension line reaches the dimension line. For points (0,0) and
    // (10,0), square extension lines and a level dimension line through (4,5), it is (10,5).
    return toWorld(FootOnLine(planePoint(k14), extensionDirection(), planePoint(k10), Direction(lineAngle())));
}

Acad::ErrorStatus AcDbLinearDimension::dxfInFields(DxfInFiler& in)
{
    AcDbDimension::dxfInFields(in);
    readPoints(in, {k13, k14});
    m_oblique = ToRadians(in.real(52));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinearDimension::dxfOutFields(DxfOutFiler& out) const
{
    AcDbDimension::dxfOutFields(out);
    out.subclass("AcDbAlignedDimension");
    writePoints(out, {k13, k14});
    out.real(50, ToDegrees(lineAngle()));
    if (m_oblique != 0)
        out.real(52, ToDegrees(m_oblique));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInFields(DxfInFiler& in)
{
    // The shared writer puts out a 50 for this kind too. The angle follows from the points here,
    // so the value is discarded.
    in.drop(50);
    return AcDbLinearDimension::dxfInFields(in);
}

Acad::ErrorStatus AcDbRotatedDimension::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Must be taken before the base call, while normal() still describes the plane in which
    // m_rotation was measured. The new angle is then measured against the normal as it stands
    // afterwards.
    const AcGeVector3d direction = matrix * PlaneAxes({}, normal(), m_rotation).xAxis();
    const Acad::ErrorStatus status = AcDbLinearDimension::subTransformBy(matrix);
    if (status == Acad::eOk && !IsTranslation(matrix))
        m_rotation = RotationInPlane(direction, normal());
    return status;
}

Acad::ErrorStatus AcDbRotatedDimension::dxfInFields(DxfInFiler& in)
{
    m_rotation = NormalizeAngle(ToRadians(in.real(50)));
    return AcDbLinearDimension::dxfInFields(in);
}

Acad::ErrorStatus AcDbRotatedDimension::dxfOutFields(DxfOutFiler& out) const
{
    AcDbLinearDimension::dxfOutFields(out);
    // Only the marker is left to add, since the base has already written the rotation as 50
    // through lineAngle().
    out.subclass("AcDbRotatedDimension");
    return Acad::eOk;
}

double AcDbOrdinateDimension::rawMeasurement() const
{
    const AcGeVector2d fromDatum = planePoint(k13) - planePoint(k10);
    // With the datum at (10,20) and the point at (13,25), the result is 3 if the bit is set and 5
    // if not.
    return std::abs(typeFlags() & kMeasuresX ? fromDatum.x : fromDatum.y);
}

DimensionFigure AcDbOrdinateDimension::figure(const DimensionLayout& layout) const
{
    // A leader from the point, without an arrow.
    const AcGePoint2d feature = planePoint(k13);
    const AcGeVector2d leader = planePoint(k14) - feature;
    // A copy, so that the changed variable affects this figure alone.
    DimensionLayout leaderOnly = layout;
    leaderOnly.vars.dimtofl = 0;
    // The centre is put on the far side of the feature, so that outward from it is towards k14. A
    // feature at (0,0) with k14 at (3,4) gives the centre (-3,-4) and the radius 5.
    DimensionFigure drawn = leaderOnly.radial(feature - leader, feature, leader.length());
    drawn.arrows.clear();
    return drawn;
}

Acad::ErrorStatus AcDbOrdinateDimension::dxfInFields(DxfInFiler& in)
{
    AcDbDimension::dxfInFields(in);
    readPoints(in, {k13, k14});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbOrdinateDimension::dxfOutFields(DxfOutFiler& out) const
{
    AcDbDimension::dxfOutFields(out);
    out.subclass("AcDbOrdinateDimension");
    writePoints(out, {k13, k14});
    return Acad::eOk;
}
