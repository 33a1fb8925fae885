#include "platform/database/Circle.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/EntityPlane.h"

DEFINE_DB_CLASS(AcDbCircularCurve, L"")
DEFINE_DB_CLASS(AcDbCircle, L"CIRCLE")

AcDbCircularCurve::AcDbCircularCurve(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_normal(UsableNormal(normal)), m_radius(std::abs(radius))
{
}

Acad::ErrorStatus AcDbCircularCurve::setRadius(double radius)
{
    if (!(radius > 0))
        return Acad::eInvalidInput;
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::subTransformBy(const AcGeMatrix3d& matrix)
{
    const MovedPlane plane(m_normal, 0, matrix);
    if (!plane.keepsShapes())
        return Acad::eCannotScaleNonUniformly;
    m_center = matrix * m_center;
    m_normal = plane.normal;
    m_radius *= plane.within.scale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::dxfInFields(DxfInFiler& in)
{
    AcDbCurve::dxfInFields(in);
    m_normal = UsableNormal(in.normal());
    m_center = AcGeMatrix3d::planeToWorld(m_normal) * in.point(10);
    m_radius = std::abs(in.real(40));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::dxfOutFields(DxfOutFiler& out) const
{
    AcDbCurve::dxfOutFields(out);
    out.subclass("AcDbCircle");
    out.point(10, AcGeMatrix3d::worldToPlane(m_normal) * m_center);
    out.real(40, m_radius);
    out.normal(m_normal);
    return Acad::eOk;
}

CurveChain AcDbCircle::pieces() const
{
    return {radius() > 0 ? CurvePiece::circle(center(), radius(), normal()) : CurvePiece::line(center(), center())};
}
