/*
 * Builds the lightweight polyline from a chain of lines and arcs, gives access to its vertices,
 * and reads and writes them as DXF. Vertices are stored in the plane that m_normal and m_elevation
 * describe: the constructor brings world points into it, while getPointAt and points2d take them
 * out again. The base class derives all curve geometry from the same vertices, so a change to them
 * here needs no further update.
 */
#include "platform/database/Polyline.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/EntityPlane.h"

#include <algorithm>
#include <array>

DEFINE_DB_CLASS(AcDbPolyline, L"LWPOLYLINE")

namespace {

// Gets each tag that follows a vertex's 10, including those that are not the vertex's; these are
// ignored.
void ReadVertexTag(DxfTag& tag, PolylineVertex& vertex)
{
    switch (tag.code) {
    case 10:
        vertex.point.x = tag.real();
        break;
    case 20:
        vertex.point.y = tag.real();
        break;
    case 40:
        vertex.startWidth = tag.real();
        break;
    case 41:
        vertex.endWidth = tag.real();
        break;
    case 42:
        vertex.bulge = tag.real();
        break;
    case 91:
        vertex.id = tag.integer();
        break;
    default:
        break;
    }
}

// 0 when no vertex has a width or there are no vertices, nothing when widths differ. The
// comparison is exact, so nearly equal widths count as different.
std::optional<double> ConstantWidth(const std::vector<PolylineVertex>& vertices)
{
    const double width = vertices.empty() ? 0 : vertices.front().startWidth;
    const auto hasIt = [&](const PolylineVertex& v) { return v.startWidth == width && v.endWidth == width; };
    return std::ranges::all_of(vertices, hasIt) ? std::optional(width) : std::nullopt;
}

} // namespace

AcDbPolyline::AcDbPolyline(CurveSpan chain, bool closed, const AcGeVector3d& normal)
{
    m_normal = normal;
    setClosed(closed);
    if (chain.empty())
        return;

    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
    // The first point sets the elevation for all. Any distance of later points from that plane is
    // dropped.
    m_elevation = (toPlane * chain.front().startPoint()).z;
    m_vertices.reserve(chain.size() + 1);
    const auto add = [&](const CurvePiece& piece) {
        addVertex(To2d(toPlane * piece.startPoint()), piece.bulge(normal));
    };
    // A bulge is tan(sweep / 4): 1 for a half circle, but without bound as the sweep nears a full
    // one. A circle therefore becomes two halves, each with a bulge of 1 or -1.
    for (const CurvePiece& piece : chain) {
        // No bulge makes a whole circle.
        if (piece.isArc() && piece.isClosed())
            std::ranges::for_each(std::array{piece.part(piece.startParam(), piece.startParam() + kPi),
                                             piece.part(piece.startParam() + kPi, piece.endParam())},
                                  add);
        else
            add(piece);
    }
    // A closed polyline returns to its first vertex by itself, and the end would double that
    // vertex.
    if (!closed)
        addVertex(To2d(toPlane * chain.back().endPoint()));
}

void AcDbPolyline::addVertexAt(int index, const AcGePoint2d& point, double bulge)
{
    // With three vertices, index 7 appends and -1 inserts at the front. The new vertex has no
    // width.
    m_vertices.insert(m_vertices.begin() + std::clamp(index, 0, numVerts()), {To3d(point), bulge});
}

void AcDbPolyline::setPointAt(int index, const AcGePoint2d& point)
{
    // A negative index turns into a huge unsigned one, so at() throws for it as well.
    m_vertices.at(static_cast<std::size_t>(index)).point = To3d(point);
}

AcGePoint3d AcDbPolyline::getPointAt(int index) const
{
    return planeToWorld() * m_vertices.at(static_cast<std::size_t>(index)).point;
}

AcGePoint2dArray AcDbPolyline::points2d() const
{
    const AcGeMatrix3d toWorld = planeToWorld();
    AcGePoint2dArray points;
    points.reserve(m_vertices.size());
    for (const PolylineVertex& vertex : m_vertices)
        points.append(To2d(toWorld * vertex.point));
    return points;
}

double AcDbPolyline::getBulgeAt(int index) const
{
    // In an open polyline of two or more vertices the last bulge shapes nothing, as no segment
    // starts there.
    return m_vertices.at(static_cast<std::size_t>(index)).bulge;
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(DxfInFiler& in)
{
    AcDbPolylineBase::dxfInFields(in);
    in.subclass("AcDbPolyline");
    // The stated count is not relied on; the 10 tags are counted instead.
    in.drop(90);
    m_flags = in.integer(70);
    m_elevation = in.real(38);
    m_normal = UsableNormal(in.normal());

    // Every vertex starts with this width, and its own 40 and 41 then replace it.
    const double width = in.real(43);
    m_vertices.clear();
    m_vertices.reserve(static_cast<std::size_t>(std::ranges::count(in.tags(), 10, &DxfTag::code)));
    // Order matters here: a 10 opens a vertex, and what follows belongs to it until the next 10.
    // In 10, 20, 42, 10, 20 the bulge goes to the first vertex. Tags before the first 10 have no
    // vertex and are passed over.
    for (DxfTag& tag : in.tags()) {
        if (tag.code == 10)
            m_vertices.push_back({.startWidth = width, .endWidth = width});
        if (!m_vertices.empty())
            ReadVertexTag(tag, m_vertices.back());
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(DxfOutFiler& out) const
{
    AcDbPolylineBase::dxfOutFields(out);
    const auto width = ConstantWidth(m_vertices);
    out.subclass("AcDbPolyline");
    out.integer(90, numVerts());
    out.integer(70, m_flags);
    // Three cases: no width at all writes nothing, one shared width writes a single 43, and
    // differing widths write 40 and 41 with every vertex, zeros included.
    if (width.value_or(0) != 0)
        out.real(43, *width);
    if (m_elevation != 0)
        out.real(38, m_elevation);
    for (const PolylineVertex& vertex : m_vertices) {
        out.point(10, To2d(vertex.point));
        if (!width) {
            out.real(40, vertex.startWidth);
            out.real(41, vertex.endWidth);
        }
        if (vertex.bulge != 0)
            out.real(42, vertex.bulge);
        if (vertex.id != 0 && out.version() >= DxfVersion::R2010)
            out.integer(91, vertex.id);
    }
    out.normal(m_normal);
    return Acad::eOk;
}
