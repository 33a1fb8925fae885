// Straight segments through points in space.
#pragma once

#include "platform/database/Polyline2d.h"

class AcDb3dPolyline : public AcDbRecordPolyline {
    DECLARE_DB_CLASS(AcDb3dPolyline, AcDbRecordPolyline)

    explicit AcDb3dPolyline(const AcGePoint3dArray& points = {}, bool closed = false);

    // It has no plane, and so no parallel.
    EntityList getOffsetCurves(double) const override { return {}; }

    static bool acceptsDxf(const DxfInFiler& in);

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    AcGeMatrix3d planeToWorld() const override { return {}; }
    std::unique_ptr<AcDbEntity> makePart(CurveSpan chain) const override;
};
