// The geometry of all three kinds of polyline.
#include "platform/database/CurvePath.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/Polyline.h"
#include "platform/database/WorldDraw.h"

#include <algorithm>

DEFINE_DB_CLASS(AcDbPolylineBase, L"")

namespace {

// Only lines are dropped; an arc stays however short it is. Callers lose the match between pieces
// and vertices, so subWorldDraw does without this.
CurveChain WithoutDots(CurveChain chain)
{
    std::erase_if(chain, [](const CurvePiece& piece) { return piece.isLine() && piece.length() <= kTouchTolerance; });
    return chain;
}

// Rising, and each once. The end of a closed path counts as its start.
std::vector<double> Cuts(const CurvePath& path, const AcGeDoubleArray& params, bool isClosed)
{
    const double length = path.distanceAt(path.endParam());
    std::vector<double> cuts;
    for (const double param : params) {
        if (!path.covers(param))
            continue;
        const double distance = path.distanceAt(param);
        // A cut at an end would split nothing off an open path and is dropped. On a closed path
        // both ends are the same place, so either becomes 0: cuts at the start, at the end and
        // midway leave two.
        if (distance > kTouchTolerance && distance < length - kTouchTolerance)
            cuts.push_back(param);
        else if (isClosed)
            cuts.push_back(0);
    }
    std::ranges::sort(cuts);
    // Removes equal neighbours only, and so needs the sorting before it.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

// The outline of a segment that has a width.
AcGePoint3dArray Band(const CurvePiece& segment, const PolylineVertex& start, const AcGeVector3d& normal,
                      double deviation)
{
    const AcGePoint3dArray middle = FlattenedChain({&segment, 1}, deviation);
    // One side fills the front half forwards, the other the back half backwards, so that the
    // outline runs round once. For two points the order is left 0, left 1, right 1, right 0.
    AcGePoint3dArray band(2 * middle.size());
    for (int i = 0; i < middle.length(); ++i) {
        // Runs from 0 to 1 over the points; the lower limit avoids a division by zero when there
        // is just one.
        const double fraction = i / std::max(1.0, middle.length() - 1.0);
        const AcGeVector3d along = segment.derivativeAt(std::lerp(segment.startParam(), segment.endParam(), fraction));
        const double halfWidth = std::lerp(start.startWidth, start.endWidth, fraction) / 2;
        // The normal crossed with the direction of travel points to the left.
        const AcGeVector3d across = normal.crossProduct(along).normal() * halfWidth;
        band[i] = middle[i] + across;
        band[band.length() - 1 - i] = middle[i] - across;
    }
    return band;
}

} // namespace

// pieces() and startPoint() reach the world through this, so a kind that stores world points need
// only override it.
AcGeMatrix3d AcDbPolylineBase::planeToWorld() const
{
    return EntityPlaneToWorld(m_normal, m_elevation);
}

CurveChain AcDbPolylineBase::pieces() const
{
    const std::size_t count = m_vertices.size();
    // Must come first: for an open polyline, count - 1 would wrap round to a huge number.
    if (count == 0)
        return {};
    // A lone vertex is a segment of no length.
    const std::size_t segments = isClosed() || count == 1 ? count : count - 1;
    const AcGeMatrix3d toWorld = planeToWorld();
    CurveChain chain;
    chain.reserve(segments);
    // Piece i starts at vertex i, which subWorldDraw relies on. With three vertices a closed
    // polyline has three pieces, the last from vertex 2 to (2 + 1) % 3 = 0; an open one has two.
    for (std::size_t i = 0; i < segments; ++i) {
        const PolylineVertex &from = m_vertices[i], &to = m_vertices[(i + 1) % count];
        chain.push_back(CurvePiece::bulged(toWorld * from.point, toWorld * to.point, from.bulge, m_normal));
    }
    return chain;
}

AcGePoint3d AcDbPolylineBase::startPoint() const
{
    return m_vertices.empty() ? AcGePoint3d() : planeToWorld() * m_vertices.front().point;
}

EntityList AcDbPolylineBase::explode() const
{
    return EntitiesFromPieces(WithoutDots(pieces()), *this, m_normal);
}

std::unique_ptr<AcDbEntity> AcDbPolylineBase::makePart(CurveSpan chain) const
{
    // A part is open even when the whole is closed. It keeps the normal, against which the bulges
    // are measured.
    return std::make_unique<AcDbPolyline>(chain, false, m_normal);
}

EntityList AcDbPolylineBase::getSplitCurves(const AcGeDoubleArray& params) const
{
    if (m_vertices.empty())
        return {};
    const CurvePath along = path();
    const std::vector<double> cuts = Cuts(along, params, isClosed());
    // An empty result means that nothing was split.
    if (cuts.empty())
        return {};

    std::vector<CurveChain> chains;
    // The stretch before the first cut. With cuts at 1 and 3, an open polyline gives 0 to 1, 1 to
    // 3 and 3 to the end. A closed one has no end at its start, so the stretch joins the last
    // part: 1 to 3, and 3 through the start to 1. A single cut thus opens a closed polyline
    // without dividing it.
    const CurveChain head = along.part(0, cuts.front());
    if (!isClosed())
        chains.push_back(head);
    for (std::size_t i = 0; i < cuts.size(); ++i)
        chains.push_back(along.part(cuts[i], i + 1 < cuts.size() ? cuts[i + 1] : along.endParam()));
    if (isClosed())
        chains.back().insert(chains.back().end(), head.begin(), head.end());

    EntityList parts;
    for (const CurveChain& chain : chains) {
        if (!chain.empty())
            parts.emplace_back(makePart(chain))->setPropertiesFrom(*this);
    }
    return parts;
}

EntityList AcDbPolylineBase::getOffsetCurves(double distance) const
{
    const CurveChain segments = WithoutDots(pieces());
    // Parallels are made only for a polyline that lies flat in the world, facing up or down.
    if (segments.empty() || !m_normal.isParallelTo(AcGeVector3d::kZAxis))
        return {};
    EntityList parallels;
    // OffsetChain gets the distance with its sign turned round. It may return several chains, and
    // each becomes a polyline of its own.
    for (const CurveChain& chain : OffsetChain(segments, -distance)) {
        // A parallel of a closed polyline may come out as open stretches, so closing takes both
        // conditions.
        parallels.push_back(std::make_unique<AcDbPolyline>(chain, isClosed() && IsClosedChain(chain), m_normal));
        parallels.back()->setPropertiesFrom(*this);
    }
    return parallels;
}

bool AcDbPolylineBase::subWorldDraw(AcGiWorldDraw& draw) const
{
    // Pieces of no length stay in, because the loop below pairs each piece with the vertex of the
    // same index.
    const CurveChain segments = pieces();
    DrawChain(draw, segments);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (m_vertices[i].startWidth > 0 || m_vertices[i].endWidth > 0) {
            const AcGePoint3dArray band = Band(segments[i], m_vertices[i], m_normal, draw.deviation());
            draw.polygon({&band, 1});
        }
    }
    return true;
}

Acad::ErrorStatus AcDbPolylineBase::subTransformBy(const AcGeMatrix3d& matrix)
{
    const MovedPlane plane(m_normal, m_elevation, matrix);
    // A bulge can describe only a circular arc, while straight segments may be stretched. The test
    // precedes every change, so a refusal leaves the polyline as it was.
    if (!plane.keepsShapes() && std::ranges::any_of(m_vertices, [](const auto& vertex) { return vertex.bulge != 0; }))
        return Acad::eCannotScaleNonUniformly;

    // A mirror image runs the other way round: a bulge of 1 becomes -1, and tangent angles change
    // sign before the turn is added. With a turn of 90 degrees, a mirrored tangent of 30 becomes
    // 60.
    const double sense = plane.isMirrored() ? -1 : 1, scale = plane.within.scale();
    const double turn = To2d(plane.within.xAxis()).angle();
    for (auto* vertices : {&m_vertices, &m_frame}) {
        for (PolylineVertex& vertex : *vertices) {
            vertex.point = plane.within * vertex.point;
            vertex.bulge *= sense;
            vertex.startWidth *= scale;
            vertex.endWidth *= scale;
            vertex.tangentAngle = turn + sense * vertex.tangentAngle;
        }
    }
    // The vertices now refer to the new plane, so normal and elevation must change along with
    // them.
    m_normal = plane.normal;
    m_elevation = plane.elevation;
    return Acad::eOk;
}
