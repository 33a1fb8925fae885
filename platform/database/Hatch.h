// An area filled with a colour or with a pattern of lines, within one or more boundary loops.
#pragma once

#include "platform/database/HatchPattern.h"
#include "platform/database/Region.h"

struct HatchLoop {
    enum TypeBits { kExternal = 0x01, kPolyline = 0x02, kTextbox = 0x08, kOutermost = 0x10, kTextIsland = 0x80 };

    bool isPolyline() const { return type & kPolyline; }
    // Of either kind of loop.
    CurveChain outline() const;

    int type = 0;
    // Of a polyline loop: one bulge for each vertex.
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    // Of any other loop, as they were drawn: they need not meet.
    CurveChain edges;
    // The curves that an associative hatch follows.
    AcDbObjectIdArray sources;
};

class AcDbHatch : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbHatch, AcDbEntity)

    // Solid, and without loops.
    AcDbHatch() = default;

    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }

    int numLoops() const { return static_cast<int>(m_loops.size()); }
    // In the hatch's own plane.
    void appendLoop(HatchLoop loop) { m_loops.push_back(std::move(loop)); }
    // As seen from above, at height 0. The last vertex of a polyline loop repeats its first.
    HatchLoop getLoopAt(int index) const;
    // What is filled, the gaps around texts included. Null when a loop is open or crosses itself or another.
    std::unique_ptr<AcDbRegion> getRegionArea() const;

    std::optional<AcDbExtents> getGeomExtents() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    enum Style { kNormal, kOuter, kIgnore };

    // Without the inner ones that the style passes over.
    std::vector<const HatchLoop*> boundingLoops() const;
    AcGeMatrix3d planeToWorld() const;

    std::vector<HatchLoop> m_loops;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0;
    HatchPattern m_pattern;
    int m_style = kNormal;
    bool m_isAssociative = false;
    std::optional<double> m_pixelSize;
    AcGePoint2dArray m_seeds;
};
