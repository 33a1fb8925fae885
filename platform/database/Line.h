// A straight line. Drawings hold them by the hundred thousand, so the common queries are answered directly.
#pragma once

#include "platform/database/Curve.h"

// Stores two points and works out everything else from them on request, so there is no cached
// value to refresh after a setter. Callers that know they hold a line can take its one piece
// directly, while code that handles curves in general gets the same piece wrapped in a chain.
// Drawing, DXF and transforms are defined outside the class body.
class AcDbLine : public AcDbCurve {
    DECLARE_DB_CLASS(AcDbLine, AcDbCurve)

    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGePoint3d startPoint() const final { return m_start; }
    AcGePoint3d endPoint() const final { return m_end; }
    void setStartPoint(const AcGePoint3d& point) { m_start = point; }
    void setEndPoint(const AcGePoint3d& point) { m_end = point; }

    CurvePiece piece() const { return CurvePiece::line(m_start, m_end); }
    CurveChain pieces() const final { return {piece()}; }
    double length() const final { return m_start.distanceTo(m_end); }
    bool isClosed() const final { return false; }
    std::optional<AcDbExtents> getGeomExtents() const final { return AcDbExtents(m_start, m_end); }
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint3d m_start, m_end;
};
