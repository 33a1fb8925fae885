/*
 * Reads and writes polylines whose vertices are records of their own, for the flat and the 3D kind
 * alike. The flags tell the kinds apart through is3d(), so they must be read before the vertices.
 * A flat polyline keeps its height once, in m_elevation, and its vertices at z = 0; writing puts
 * the height back into each vertex. Points of the curve and of its frame live in two lists but
 * form one run of records in the file.
 */
#include "platform/database/Polyline2d.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/EntityPlane.h"

DEFINE_DB_CLASS(AcDbRecordPolyline, L"")
DEFINE_DB_CLASS(AcDb2dPolyline, L"POLYLINE")

namespace {

// Bits of a vertex's 70. Other bits are kept in its flags and written back unchanged.
enum VertexFlags { kHasTangent = 2, kFramePoint = 16, kOf3dPolyline = 32 };

void WriteVertex(DxfOutFiler& out, const PolylineVertex& vertex, bool is3d, double elevation)
{
    out.beginFollower("VERTEX");
    out.subclass("AcDbVertex");
    out.subclass(is3d ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
    out.point(10, is3d ? vertex.point : To3d(To2d(vertex.point), elevation));
    // If one of the two is set, both are written.
    if (vertex.startWidth != 0 || vertex.endWidth != 0) {
        out.real(40, vertex.startWidth);
        out.real(41, vertex.endWidth);
    }
    if (vertex.bulge != 0)
        out.real(42, vertex.bulge);
    // Vertices made from plain points have no flags, so the 3D mark is added on writing.
    out.integer(70, vertex.flags | (is3d ? kOf3dPolyline : 0));
    // In radians here, in degrees in the file.
    if (vertex.flags & kHasTangent)
        out.real(50, ToDegrees(NormalizeAngle(vertex.tangentAngle)));
}

} // namespace

Acad::ErrorStatus AcDbRecordPolyline::dxfInFields(DxfInFiler& in)
{
    AcDbPolylineBase::dxfInFields(in);
    in.drop(66);
    m_flags = in.integer(70);
    const AcGeVector3d normal = UsableNormal(in.normal());
    // Presence is what counts: a stated elevation of 0 must not be replaced by that of the
    // vertices.
    const bool hasElevation = in.has(30) || in.has(38);
    // The height may come as the z of the point or as a 38; the sum covers either form.
    double elevation = in.point(10).z + in.real(38);
    // For vertices that state no width of their own.
    const double startWidth = in.real(40), endWidth = in.real(41);

    m_vertices.clear();
    m_frame.clear();
    for (DxfInFiler& record : in.followers()) {
        PolylineVertex vertex{.point = record.point(10), .flags = record.integer(70)};
        if (!is3d()) {
            // Some programs give the elevation with the vertices only.
            if (!hasElevation)
                elevation = vertex.point.z;
            vertex.point.z = 0;
            vertex.bulge = record.real(42);
            vertex.startWidth = record.real(40, startWidth);
            vertex.endWidth = record.real(41, endWidth);
            vertex.tangentAngle = ToRadians(record.real(50));
        }
        (vertex.flags & kFramePoint ? m_frame : m_vertices).push_back(vertex);
    }
    // The vertices of a 3D polyline are already in the world, so a normal or elevation in its
    // record is not applied.
    if (!is3d()) {
        m_normal = normal;
        m_elevation = elevation;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRecordPolyline::dxfOutFields(DxfOutFiler& out) const
{
    AcDbPolylineBase::dxfOutFields(out);
    out.subclass(is3d() ? "AcDb3dPolyline" : "AcDb2dPolyline");
    out.integer(66, 1);
    out.point(10, AcGePoint3d(0, 0, m_elevation));
    out.integer(70, m_flags);
    out.normal(m_normal);
    return Acad::eOk;
}

void AcDbRecordPolyline::dxfOutFollowers(DxfOutFiler& out) const
{
    // The frame goes first. Each vertex carries its flag, by which dxfInFields sorts the two lists
    // apart again.
    for (const auto* vertices : {&m_frame, &m_vertices}) {
        for (const PolylineVertex& vertex : *vertices)
            WriteVertex(out, vertex, is3d(), m_elevation);
    }
}

AcDb2dPolyline::AcDb2dPolyline(const AcGePoint2dArray& points, bool closed, const AcGeDoubleArray& bulges)
{
    setClosed(closed);
    // Three points with two bulges leave the third at 0; bulges beyond the last point are ignored.
    for (int i = 0; i < points.length(); ++i)
        m_vertices.push_back({To3d(points[i]), i < bulges.length() ? bulges[i] : 0});
}

bool AcDb2dPolyline::acceptsDxf(const DxfInFiler& in)
{
    // The mask is 8 + 16 + 64 = 88. Flags of 1, merely closed, pass; 9 is left to the 3D kind.
    return (in.peekInteger(70) & (k3dFlag | kMeshFlags)) == 0;
}
