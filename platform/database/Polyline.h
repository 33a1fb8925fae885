// The lightweight polyline, and what it shares with the two older kinds (Polyline2d.h, Polyline3d.h).
#pragma once

#include "platform/database/Curve.h"

struct PolylineVertex {
    // In the polyline's own plane; in the world for a 3D polyline.
    AcGePoint3d point;
    // Of the segment that starts here. The bulge is tan(sweep / 4), positive counter-clockwise.
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
    // Kept for other programs.
    double tangentAngle = 0;
    int flags = 0;
    int id = 0;
};

// A transform that would stretch an arc segment is refused.
class AcDbPolylineBase : public AcDbCurve {
    DECLARE_DB_CLASS(AcDbPolylineBase, AcDbCurve)

    // Whether it was closed; ends that merely meet do not count.
    bool isClosed() const override { return m_flags & kClosedFlag; }
    void setClosed(bool closed) { m_flags = closed ? m_flags | kClosedFlag : m_flags & ~kClosedFlag; }
    const AcGeVector3d& normal() const { return m_normal; }
    // Along the normal.
    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }

    CurveChain pieces() const override;
    AcGePoint3d startPoint() const override;
    // Lines and arcs; segments of no length are left out. An arc has the polyline's normal, whichever way it is passed.
    EntityList explode() const override;
    // These two give lightweight polylines without widths.
    EntityList getSplitCurves(const AcGeDoubleArray& params) const override;
    EntityList getOffsetCurves(double distance) const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

protected:
    static constexpr int kClosedFlag = 1;

    bool isSegmented() const final { return true; }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    virtual AcGeMatrix3d planeToWorld() const;
    // A polyline of this one's sort along a part of it.
    virtual std::unique_ptr<AcDbEntity> makePart(CurveSpan chain) const;

    // The vertices that the curve passes through.
    std::vector<PolylineVertex> m_vertices;
    // The control points of an older polyline that was smoothed into a spline.
    std::vector<PolylineVertex> m_frame;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0;
    int m_flags = 0;
};

// Vertices are given in its own plane, which is the world's XY plane unless it came from a drawing. An index that is
// out of range throws std::out_of_range.
class AcDbPolyline : public AcDbPolylineBase {
    DECLARE_DB_CLASS(AcDbPolyline, AcDbPolylineBase)

    AcDbPolyline() = default;
    // Along a chain of lines and arcs that lies in a plane with this normal. A closed one omits the chain's end.
    AcDbPolyline(CurveSpan chain, bool closed, const AcGeVector3d& normal = AcGeVector3d::kZAxis);

    int numVerts() const { return static_cast<int>(m_vertices.size()); }
    // An index beyond the end appends.
    void addVertexAt(int index, const AcGePoint2d& point, double bulge = 0);
    void addVertex(const AcGePoint2d& point, double bulge = 0) { addVertexAt(numVerts(), point, bulge); }
    void setPointAt(int index, const AcGePoint2d& point);
    // In the world.
    AcGePoint3d getPointAt(int index) const;
    // All vertices in the world, as seen from above.
    AcGePoint2dArray points2d() const;
    double getBulgeAt(int index) const;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
};
