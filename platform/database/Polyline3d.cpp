/*
 * Keeps its vertices in world coordinates, so that transforms and parts work on the points
 * directly, without a plane.
 */
#include "platform/database/Polyline3d.h"

#include "platform/database/DxfFiler.h"

DEFINE_DB_CLASS(AcDb3dPolyline, L"POLYLINE")

AcDb3dPolyline::AcDb3dPolyline(const AcGePoint3dArray& points, bool closed)
{
    // Without this flag the record would be read and written as a flat one.
    m_flags = k3dFlag;
    setClosed(closed);
    for (const AcGePoint3d& point : points)
        m_vertices.push_back({point});
}

bool AcDb3dPolyline::acceptsDxf(const DxfInFiler& in)
{
    return (in.peekInteger(70) & (k3dFlag | kMeshFlags)) == k3dFlag;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& matrix)
{
    // With neither bulges nor widths to keep, any matrix will do, even one that stretches.
    for (auto* vertices : {&m_vertices, &m_frame}) {
        for (PolylineVertex& vertex : *vertices)
            vertex.point = matrix * vertex.point;
    }
    return Acad::eOk;
}

std::unique_ptr<AcDbEntity> AcDb3dPolyline::makePart(CurveSpan chain) const
{
    return std::make_unique<AcDb3dPolyline>(FlattenedChain(chain, kTouchTolerance));
}
