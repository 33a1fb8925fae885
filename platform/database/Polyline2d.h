// The older flat polyline, whose vertices are records of their own. It is the only kind that R12 has.
#pragma once

#include "platform/database/Polyline.h"

// A POLYLINE record with its vertices. Meshes have that record type too, and stay opaque.
class AcDbRecordPolyline : public AcDbPolylineBase {
    DECLARE_DB_CLASS(AcDbRecordPolyline, AcDbPolylineBase)

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void dxfOutFollowers(DxfOutFiler& out) const override;

protected:
    static constexpr int k3dFlag = 8;
    static constexpr int kMeshFlags = 16 | 64;

    bool is3d() const { return m_flags & k3dFlag; }
};

class AcDb2dPolyline : public AcDbRecordPolyline {
    DECLARE_DB_CLASS(AcDb2dPolyline, AcDbRecordPolyline)

    AcDb2dPolyline() = default;
    // Bulges that are missing are 0.
    AcDb2dPolyline(const AcGePoint2dArray& points, bool closed, const AcGeDoubleArray& bulges = {});

    static bool acceptsDxf(const DxfInFiler& in);
};
