// An ellipse or an elliptic arc, counter-clockwise about its normal.
#pragma once

#include "platform/database/Curve.h"

class AcDbEllipse : public AcDbCurve {
    DECLARE_DB_CLASS(AcDbEllipse, AcDbCurve)

    AcDbEllipse() = default;
    // The major axis reaches from the centre to the curve.
    AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startParam = 0, double endParam = kTwoPi);
    // From an elliptic or circular piece.
    explicit AcDbEllipse(const CurvePiece& piece) { setShape(piece); }

    const AcGePoint3d& center() const { return m_center; }
    void setCenter(const AcGePoint3d& center) { m_center = center; }
    void setStartParam(double param) { m_startParam = param; }
    void setEndParam(double param) { m_endParam = param; }

    CurveChain pieces() const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void setShape(const CurvePiece& piece);

    AcGePoint3d m_center;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_majorAxis = AcGeVector3d::kXAxis;
    double m_radiusRatio = 1;
    double m_startParam = 0;
    double m_endParam = kTwoPi;
};
