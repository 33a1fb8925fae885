// A spline. A drawing gives it by control points, by the points that it passes through, or by both.
#pragma once

#include "platform/database/Curve.h"

class AcDbSpline : public AcDbCurve {
    DECLARE_DB_CLASS(AcDbSpline, AcDbCurve)

    AcDbSpline() = default;
    explicit AcDbSpline(Nurbs nurbs) : m_curve(CurvePiece::spline(std::move(nurbs))) {}

    // A spline given by fit points has control points too. Moving one of them ends the fit points.
    int numControlPoints() const;
    std::optional<AcGePoint3d> getControlPointAt(int index) const;
    Acad::ErrorStatus setControlPointAt(int index, const AcGePoint3d& point);

    CurveChain pieces() const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    struct Fit {
        std::vector<AcGePoint3d> points;
        // Zero where the end is free.
        AcGeVector3d startTangent, endTangent;
        // Other programs work out the control points for themselves then, so ours are not saved.
        bool isWholeDefinition = false;
        // The curve runs on from the last point to the first.
        bool isLoop = false;
    };

    CurvePiece m_curve;
    Fit m_fit;
};
