// A circular arc, counter-clockwise about its normal. The angles are measured in its own plane.
#pragma once

#include "platform/database/Circle.h"

class AcDbArc : public AcDbCircularCurve {
    DECLARE_DB_CLASS(AcDbArc, AcDbCircularCurve)

    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
        : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle)
    {
    }
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);

    // An angle outside [0, 2 pi] is brought into that range, except that an arc made as a whole turn stays one. The end
    // angle is the smaller when the arc crosses zero.
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    void setStartAngle(double angle);
    void setEndAngle(double angle);

    CurveChain pieces() const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void setAngles(double start, double end);

    double m_startAngle = 0;
    double m_endAngle = 0;
};
