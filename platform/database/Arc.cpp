/*
 * Keeps the two angles of an arc in range while it is built, read or transformed. Those three
 * paths go through setAngles, which sees both angles at once and can tell a whole turn from an
 * empty arc; the public setters see one angle at a time.
 */
#include "platform/database/Arc.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/EntityPlane.h"

DEFINE_DB_CLASS(AcDbArc, L"ARC")

namespace {

constexpr double kWholeTurnTolerance = 1e-10;

// An exact 2 pi is kept, so that an arc from 0 to 2 pi does not shrink to nothing.
double StoredAngle(double angle)
{
    return angle == kTwoPi ? angle : NormalizeAngle(angle);
}

} // namespace

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : AcDbCircularCurve(center, normal, radius)
{
    setAngles(startAngle, endAngle);
}

void AcDbArc::setStartAngle(double angle)
{
    m_startAngle = StoredAngle(angle);
}

void AcDbArc::setEndAngle(double angle)
{
    m_endAngle = StoredAngle(angle);
}

void AcDbArc::setAngles(double start, double end)
{
    // A whole turn from 90 to 450 degrees is stored as just that, so the end angle may exceed 2
    // pi.
    const bool isWholeTurn = std::abs(std::abs(end - start) - kTwoPi) < kWholeTurnTolerance;
    m_startAngle = NormalizeAngle(start);
    m_endAngle = isWholeTurn ? m_startAngle + kTwoPi : StoredAngle(end);
}

CurveChain AcDbArc::pieces() const
{
    if (radius() == 0)
        return {CurvePiece::line(center(), center())};
    return {CurvePiece::arc(center(), radius(), m_startAngle, m_endAngle, normal())};
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Built before the base class runs, since that changes the normal it starts from.
    const MovedPlane plane(normal(), 0, matrix);
    if (const auto status = AcDbCircularCurve::subTransformBy(matrix); status != Acad::eOk)
        return status;
    const double turn = To2d(plane.within.xAxis()).angle();
    // A mirror reverses the direction, so the ends also change places: with no turn, 30 to 90
    // degrees becomes -90 to -30, stored as 270 to 330.
    if (plane.isMirrored())
        setAngles(turn - m_endAngle, turn - m_startAngle);
    else
        setAngles(turn + m_startAngle, turn + m_endAngle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfInFields(DxfInFiler& in)
{
    AcDbCircularCurve::dxfInFields(in);
    setAngles(ToRadians(in.real(50)), ToRadians(in.real(51, 360)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfOutFields(DxfOutFiler& out) const
{
    AcDbCircularCurve::dxfOutFields(out);
    out.subclass("AcDbArc");
    out.real(50, ToDegrees(m_startAngle));
    out.real(51, ToDegrees(m_endAngle));
    return Acad::eOk;
}
