/*
 * Keeps an ellipse as centre, normal, major axis, radius ratio and parameter range, and offers it
 * to other curve code as a single piece. A transform goes through that piece too: pieces() builds
 * it, the matrix moves it, and setShape stores the result. DXF reading and writing use the same
 * six fields.
 */
#include "platform/database/Ellipse.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/EntityPlane.h"

DEFINE_DB_CLASS(AcDbEllipse, L"ELLIPSE")

namespace {

// Programs write 2 pi with as few as six decimals.
constexpr double kWholeTurnTolerance = 1e-6;

} // namespace

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam)
    : m_center(center), m_normal(UsableNormal(normal)), m_majorAxis(majorAxis), m_radiusRatio(radiusRatio),
      m_startParam(startParam), m_endParam(endParam)
{
}

void AcDbEllipse::setShape(const CurvePiece& piece)
{
    // The piece must have a conic; subTransformBy tests for that before it calls.
    const Conic& conic = *piece.conic();
    m_center = conic.center;
    m_normal = conic.normal();
    m_majorAxis = conic.major;
    // Rounding can leave the minor axis of a circle a hair longer than the major one, so the ratio
    // is capped at 1.
    m_radiusRatio = std::min(1.0, conic.minor.length() / conic.major.length());
    m_startParam = piece.startParam();
    m_endParam = piece.endParam();
}

CurveChain AcDbEllipse::pieces() const
{
    // An end of 6.283185 from a start of 0 misses 2 pi by about 3e-7 and is closed exactly. The
    // stored parameter stays as it was.
    const bool isWhole = std::abs(m_endParam - m_startParam - kTwoPi) < kWholeTurnTolerance;
    return {CurvePiece::ellipse(m_center, m_majorAxis, m_radiusRatio, m_startParam,
                                isWhole ? m_startParam + kTwoPi : m_endParam, m_normal)};
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& matrix)
{
    const CurvePiece moved = pieces().front().transformed(matrix).facing(m_normal);
    if (!moved.conic())
        return Acad::eDegenerateGeometry;
    setShape(moved);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(DxfInFiler& in)
{
    AcDbCurve::dxfInFields(in);
    m_center = in.point(10);
    m_majorAxis = in.vector(11, AcGeVector3d::kXAxis);
    m_normal = UsableNormal(in.normal());
    m_radiusRatio = in.real(40, 1);
    m_startParam = in.real(41);
    m_endParam = in.real(42, kTwoPi);
    // The product is zero when the major axis is zero or parallel to the normal. The fields are
    // already set when this fails.
    const bool hasArea = m_radiusRatio > 0 && !m_majorAxis.crossProduct(m_normal).isZeroLength();
    return hasArea ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(DxfOutFiler& out) const
{
    AcDbCurve::dxfOutFields(out);
    out.subclass("AcDbEllipse");
    out.point(10, m_center);
    out.vector(11, m_majorAxis);
    out.normal(m_normal);
    out.real(40, m_radiusRatio);
    out.real(41, m_startParam);
    out.real(42, m_endParam);
    return Acad::eOk;
}
