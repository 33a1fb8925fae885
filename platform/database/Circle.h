// A whole circle. It starts and ends on the X axis of its own plane.
#pragma once

#include "platform/database/Curve.h"

// The circle that a circle or an arc lies on. A transform that would stretch it is refused.
class AcDbCircularCurve : public AcDbCurve {
    DECLARE_DB_CLASS(AcDbCircularCurve, AcDbCurve)

    const AcGePoint3d& center() const { return m_center; }
    void setCenter(const AcGePoint3d& center) { m_center = center; }
    const AcGeVector3d& normal() const { return m_normal; }
    double radius() const { return m_radius; }
    // Refuses a radius that is not positive.
    Acad::ErrorStatus setRadius(double radius);

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    AcDbCircularCurve() = default;
    AcDbCircularCurve(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_radius = 0;
};

class AcDbCircle : public AcDbCircularCurve {
    DECLARE_DB_CLASS(AcDbCircle, AcDbCircularCurve)

    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
        : AcDbCircularCurve(center, normal, radius)
    {
    }

    CurveChain pieces() const override;
};
