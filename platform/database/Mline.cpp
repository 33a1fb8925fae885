/*
 * Keeps a run of parallel lines as vertices and derives the visible segments from them. Each
 * vertex has a mitre vector and, for each element, an offset along that mitre followed by the
 * distances at which the line starts and stops. stretches() joins neighbouring vertices into
 * segments, and extents, exploding and drawing all use its result. A transform must keep the unit
 * vectors and the distances in step, since offsets are their product.
 */
#include "platform/database/Mline.h"

#include "platform/database/Curve.h"
#include "platform/database/DxfCursor.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/WorldDraw.h"

#include <algorithm>

DEFINE_DB_CLASS(AcDbMline, L"MLINE")

namespace {

constexpr int kClosedFlag = 2;

// What is left of a line by the distances at which it starts and stops. Without any it is whole.
void AddStretches(const CurvePiece& line, std::span<const double> distances, CurveChain& stretches)
{
    // The test for 0 gives an empty list one pass, which covers the whole line. On a line of
    // length 10, the distances 0, 3, 5 leave 0 to 3 and 5 to 10, because a missing stop means the
    // end.
    for (std::size_t i = 0; i == 0 || i < distances.size(); i += 2) {
        const double from = i < distances.size() ? distances[i] : 0;
        const double to = i + 1 < distances.size() ? std::min(distances[i + 1], line.length()) : line.length();
        // Also drops a stretch that starts beyond the end of the line, where the difference is
        // negative.
        if (to - from > kTouchTolerance)
            stretches.push_back(line.part(from, to));
    }
}

void WriteReals(DxfOutFiler& out, int countCode, int code, const std::vector<double>& values)
{
    out.integer(countCode, std::ssize(values));
    for (const double value : values)
        out.real(code, value);
}

} // namespace

CurveChain AcDbMline::stretches() const
{
    CurveChain stretches;
    const std::size_t count = m_vertices.size();
    // Three vertices give two segments, or three if closed, the last running back to the first.
    // Adding to i instead of subtracting from count avoids an unsigned wrap when there are no
    // vertices.
    for (std::size_t i = 0; i + (m_flags & kClosedFlag ? 0 : 1) < count; ++i) {
        const Vertex &from = m_vertices[i], &to = m_vertices[(i + 1) % count];
        // Neighbouring vertices may carry different numbers of elements; only those present at
        // both ends can be joined.
        for (std::size_t line = 0; line < std::min(from.elements.size(), to.elements.size()); ++line) {
            const std::span<const double> here = from.elements[line].distances, there = to.elements[line].distances;
            // The first distance is the offset along the mitre, so without it the line has no end
            // point. The rest are cuts along the line, taken from the vertex where the segment
            // starts.
            if (!here.empty() && !there.empty())
                AddStretches(CurvePiece::line(from.point + from.mitre * here[0], to.point + to.mitre * there[0]),
                             here.subspan(1), stretches);
        }
    }
    return stretches;
}

std::optional<AcDbExtents> AcDbMline::getGeomExtents() const
{
    const CurveChain lines = stretches();
    // An mline without visible stretches has no extents.
    return lines.empty() ? std::nullopt : std::optional(ChainExtents(lines));
}

EntityList AcDbMline::explode() const
{
    return EntitiesFromPieces(stretches(), *this);
}

bool AcDbMline::subWorldDraw(AcGiWorldDraw& draw) const
{
    for (const CurvePiece& line : stretches())
        draw.line(line.startPoint(), line.endPoint());
    return true;
}

Acad::ErrorStatus AcDbMline::subTransformBy(const AcGeMatrix3d& matrix)
{
    const MovedPlane plane(m_normal, 0, matrix);
    // Tested before anything is changed, so a refusal leaves the object intact.
    if (!plane.keepsShapes())
        return Acad::eCannotScaleNonUniformly;

    // The mitres point to the left of the run, so a mirror takes the normal with it.
    m_normal = plane.isMirrored() ? -plane.normal : plane.normal;
    const double scale = plane.within.scale();
    m_scale *= scale;
    for (Vertex& vertex : m_vertices) {
        vertex.point = matrix * vertex.point;
        vertex.direction = (matrix * vertex.direction).normal();
        // Brought back to unit length because the distances below carry the scale. At scale 2 an
        // offset of 5 becomes 10; a mitre that had grown as well would make it 20.
        vertex.mitre = (matrix * vertex.mitre).normal();
        for (Element& element : vertex.elements) {
            for (auto* distances : {&element.distances, &element.fillDistances})
                std::ranges::for_each(*distances, [&](double& distance) { distance *= scale; });
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMline::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    in.subclass("AcDbMline");
    m_styleName = in.text(2);
    m_style = in.id(340);
    m_scale = in.real(40, 1);
    m_justification = in.integer(70);
    m_flags = in.integer(71);
    m_normal = UsableNormal(in.normal());
    // The counts and the start point are worked out from the vertices again on writing.
    for (const int countOrStart : {72, 73, 10, 20, 30})
        in.drop(countOrStart);

    m_vertices.clear();
    for (DxfCursor tags(in, 11); tags.isAt(11);) {
        // Braced initialisers are evaluated from left to right, so the cursor meets 11, 12 and 13
        // in that order.
        Vertex vertex{tags.point(11), tags.point(12).asVector(), tags.point(13).asVector()};
        // Each element opens with a 74, so the loop ends by itself at the next vertex or at the
        // end of the data.
        while (tags.isAt(74))
            vertex.elements.push_back({tags.reals(74, 41), tags.reals(75, 42)});
        m_vertices.push_back(std::move(vertex));
    }
    // A vertex tag still left means that the loop stopped early, at a tag out of order.
    return in.has(11) ? Acad::eBadDxfSequence : Acad::eOk;
}

Acad::ErrorStatus AcDbMline::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbMline");
    out.text(2, m_styleName);
    out.id(340, m_style);
    out.real(40, m_scale);
    out.integer(70, m_justification);
    out.integer(71, m_flags);
    out.integer(72, std::ssize(m_vertices));
    out.integer(73, m_vertices.empty() ? 0 : std::ssize(m_vertices.front().elements));
    // An empty mline still gets a start point, the origin.
    out.point(10, m_vertices.empty() ? AcGePoint3d() : m_vertices.front().point);
    out.vector(210, m_normal);
    for (const Vertex& vertex : m_vertices) {
        out.point(11, vertex.point);
        out.vector(12, vertex.direction);
        out.vector(13, vertex.mitre);
        for (const Element& element : vertex.elements) {
            // The count goes ahead of its values, and the 74 group ahead of the 75 group, as
            // dxfInFields() reads them in this order.
            WriteReals(out, 74, 41, element.distances);
            WriteReals(out, 75, 42, element.fillDistances);
        }
    }
    return Acad::eOk;
}
