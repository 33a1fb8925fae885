/*
 * Keeps a hatch as loops in the coordinates of its own plane, which a normal and an elevation
 * place in the world. boundingLoops chooses the loops that the style counts; drawing flattens them
 * to polygons, and getRegionArea makes faces of them and checks how these lie to each other. That
 * work is done in the plane, and the results are carried to the world at the end. A transform
 * moves loops, seeds and pattern within the plane and then replaces the plane itself.
 */
#include "platform/database/Hatch.h"

#include "platform/database/EntityPlane.h"
#include "platform/database/WorldDraw.h"
#include "platform/geometry/Faces.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>

DEFINE_DB_CLASS(AcDbHatch, L"HATCH")

namespace {

// Lengths and areas that are worked out in two ways agree to this part.
constexpr double kRelativeSlack = 1e-6;
// In chord deviations, which a view keeps just below a pixel.
constexpr double kFinestPattern = 4;

// Within a level plane, or from there as seen from above. Bulges cannot be stretched, so they become edges then.
HatchLoop Moved(HatchLoop loop, const AcGeMatrix3d& matrix)
{
    const AcGeVector2d x = To2d(matrix.xAxis()), y = To2d(matrix.yAxis());
    // Heights are dropped and Z gets the length of X, so the test below judges the movement in the
    // plane alone.
    const auto flat = AcGeMatrix3d::coordSystem(To3d(To2d(matrix.origin())), To3d(x), To3d(y), {0, 0, x.length()});
    if (!flat.isUniScaledOrtho() && std::ranges::any_of(loop.bulges, [](double bulge) { return bulge != 0; }))
        loop = {.type = loop.type & ~HatchLoop::kPolyline, .edges = loop.outline(), .sources = loop.sources};

    for (AcGePoint2d& vertex : loop.vertices)
        vertex = To2d(flat * To3d(vertex));
    // A mirror reverses the sense in which an arc turns, so a bulge of 1 becomes -1. A loop that
    // was changed to edges has no bulges left here.
    for (double& bulge : loop.bulges)
        bulge = flat.det() < 0 ? -bulge : bulge;
    loop.edges = TransformedChain(loop.edges, flat);
    return loop;
}

// What a loop encloses, provided that all of it goes round just that.
std::optional<PlanarRegion> Enclosed(CurveSpan outline)
{
    std::vector<PlanarRegion> faces = FacesFromCurves(outline);
    const double length = ChainLength(outline);
    // Several faces mean that the loop crosses itself, and a longer outline means loose or doubled
    // edges. A square of side 10 with a loose edge of 5 has a length of 45 against a perimeter of
    // 40 and gives nothing.
    if (faces.size() != 1 || std::abs(faces.front().perimeter() - length) > kRelativeSlack * length)
        return std::nullopt;
    return std::move(faces.front());
}

bool AreNestedOrApart(const PlanarRegion& a, const PlanarRegion& b)
{
    const bool holdsB = a.contains(b), holdsA = b.contains(a);
    // Two faces that hold each other are the same area twice, which is neither nested nor apart.
    if (holdsA || holdsB)
        return holdsA != holdsB;
    const auto common = a.combined(BooleanOperation::Intersect, b);
    // Neighbours that touch may share a sliver through rounding, up to a millionth of the smaller
    // area. An intersection that cannot be worked out counts as a conflict.
    return common && common->area() <= kRelativeSlack * std::min(a.area(), b.area());
}

// Programs write the edges of a loop in order, but not always in one direction.
AcGePoint3dArray Polygon(CurveSpan outline, double deviation)
{
    AcGePoint3dArray points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const CurvePiece &edge = outline[i], &next = outline[(i + 1) % outline.size()];
        const auto gapToNext = [&](const AcGePoint3d& p) {
            return std::min(p.distanceTo(next.startPoint()), p.distanceTo(next.endPoint()));
        };
        // The first edge has no predecessor, so it is turned if its start lies nearer to the next
        // edge than its end. The tolerance keeps it forwards when both ends touch, as with two
        // half circles. Each later edge starts at the end that is nearer to the last point.
        const bool isBackwards =
            i == 0 ? gapToNext(edge.startPoint()) + kTouchTolerance < gapToNext(edge.endPoint())
                   : points.back().distanceTo(edge.endPoint()) < points.back().distanceTo(edge.startPoint());
        (isBackwards ? edge.reversed() : edge).flatten(deviation, points);
    }
    return points;
}

} // namespace

CurveChain HatchLoop::outline() const
{
    if (!isPolyline())
        return edges;
    CurveChain chain;
    for (int i = 0; i < vertices.length(); ++i) {
        const AcGePoint2d &from = vertices[i], &to = vertices[(i + 1) % vertices.length()];
        // The last vertex joins the first, and equal neighbours give no piece, so a list that
        // repeats its first vertex at the end gives the same outline. Bulge i belongs to the side
        // that leaves vertex i.
        if (!from.isEqualTo(to))
            chain.push_back(CurvePiece::bulged(To3d(from), To3d(to), i < bulges.length() ? bulges[i] : 0));
    }
    return chain;
}

AcGeMatrix3d AcDbHatch::planeToWorld() const
{
    return EntityPlaneToWorld(m_normal, m_elevation);
}

HatchLoop AcDbHatch::getLoopAt(int index) const
{
    HatchLoop loop = Moved(m_loops.at(static_cast<std::size_t>(index)), planeToWorld());
    // Callers get a closed list, with as many bulges as vertices: a triangle stored with three
    // vertices comes out with four of each.
    if (!loop.vertices.empty() && !loop.vertices.back().isEqualTo(loop.vertices.front()))
        loop.vertices.append(loop.vertices.front());
    loop.bulges.resize(loop.vertices.size());
    return loop;
}

std::vector<const HatchLoop*> AcDbHatch::boundingLoops() const
{
    const auto isExternal = [](const HatchLoop& loop) { return loop.type & HatchLoop::kExternal; };
    // When no loop is marked external all of them count, since a filter would leave nothing to
    // fill.
    const bool takesAll = m_style == kNormal || std::ranges::none_of(m_loops, isExternal);
    std::vector<const HatchLoop*> loops;
    for (const HatchLoop& loop : m_loops) {
        // The pointers lead into `m_loops` and hold only until that list changes.
        if (takesAll || isExternal(loop) || (m_style == kOuter && (loop.type & HatchLoop::kOutermost)))
            loops.push_back(&loop);
    }
    return loops;
}

std::unique_ptr<AcDbRegion> AcDbHatch::getRegionArea() const
{
    std::vector<PlanarRegion> faces;
    std::vector<SpatialIndex::Entry> boxes;
    std::vector<CurveChain> outlines;
    for (const HatchLoop* loop : boundingLoops()) {
        if (loop->type & HatchLoop::kTextIsland)
            continue;
        auto face = Enclosed(loop->outline());
        if (!face)
            return nullptr;
        // The box carries the index that the face is about to get, so this has to come before the
        // face is moved into the list.
        boxes.push_back({faces.size(), face->extents()});
        outlines.push_back(face->loops().front());
        faces.push_back(std::move(*face));
    }
    // Faces whose boxes do not overlap are apart anyway, so just the other pairs need the costly
    // comparison.
    for (const auto& [first, second] : SpatialIndex(boxes).overlappingPairs()) {
        if (!AreNestedOrApart(faces[first], faces[second]))
            return nullptr;
    }
    auto shape = PlanarRegion::fromLoops(std::move(outlines)).transformed(planeToWorld());
    return shape && !shape->isEmpty() ? std::make_unique<AcDbRegion>(std::move(*shape)) : nullptr;
}

std::optional<AcDbExtents> AcDbHatch::getGeomExtents() const
{
    AcDbExtents box;
    // Every loop counts here, whatever the style. The curves are moved before they are measured,
    // because turning a finished box would make it too large.
    for (const HatchLoop& loop : m_loops)
        box.addExt(ChainExtents(TransformedChain(loop.outline(), planeToWorld())));
    return box.isEmpty() ? std::nullopt : std::optional(box);
}

bool AcDbHatch::subWorldDraw(AcGiWorldDraw& draw) const
{
    std::vector<AcGePoint3dArray> polygons;
    for (const HatchLoop* loop : boundingLoops()) {
        // Fewer than three points enclose nothing.
        if (AcGePoint3dArray polygon = Polygon(loop->outline(), draw.deviation()); polygon.length() > 2)
            polygons.push_back(std::move(polygon));
    }

    const AcGeMatrix3d toWorld = planeToWorld();
    if (m_pattern.isSolid) {
        for (AcGePoint3dArray& polygon : polygons)
            std::ranges::transform(polygon, polygon.begin(), [&](const AcGePoint3d& p) { return toWorld * p; });
        draw.polygon(polygons);
    } else {
        // The strokes are final, and the entity's linetype would break them up further.
        draw.traits().linetype.setNull();
        for (const auto& [from, to] : m_pattern.strokes(polygons, kFinestPattern * draw.deviation()))
            draw.line(toWorld * To3d(from), toWorld * To3d(to));
    }
    return true;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& matrix)
{
    // With a normal of +Z and elevation 0, a move by (3, 4, 5) gives (3, 4) within the plane and a
    // new elevation of 5.
    const MovedPlane plane(m_normal, m_elevation, matrix);
    for (HatchLoop& loop : m_loops)
        loop = Moved(std::move(loop), plane.within);
    for (AcGePoint2d& seed : m_seeds)
        seed = To2d(plane.within * To3d(seed));
    // The pattern has to follow the same matrix as the loops, or it would slip against its
    // boundary.
    m_pattern.transformBy(plane.within);
    m_normal = plane.normal;
    m_elevation = plane.elevation;
    return Acad::eOk;
}
