// The HATCH record. Its gradient, if it has one, comes last and is kept as it came.
#include "platform/database/DxfCursor.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/Hatch.h"
#include "platform/database/Open.h"

#include <algorithm>

namespace {

// Values of code 72, which opens each edge of a loop that is not a polyline. ReadEdge gives no
// curve for any other value.
enum EdgeType { kLineEdge = 1, kArcEdge, kEllipseEdge, kSplineEdge };

// An edge gives true angles from its major axis, where the curve goes by the eccentric one.
double Stretched(double angle, double ratio)
{
    // From true to eccentric angles the caller passes 1 / ratio, and for the way back ratio. With
    // 0.5, an angle of 45 degrees becomes atan2(0.5, 1) in proportion, about 26.6 degrees.
    const double turned = std::atan2(ratio * std::sin(angle), std::cos(angle));
    // atan2 loses whole turns, so the shift is brought within half a turn and added to the given
    // angle. Thus 360 degrees stays 360 instead of falling to 0, and a full ellipse keeps its
    // sweep.
    return angle + std::remainder(turned - angle, kTwoPi);
}

// The angles of a clockwise edge are measured clockwise.
template <class MakeCurve>
CurvePiece ReadSweep(DxfCursor& tags, double ratio, MakeCurve makeCurve)
{
    // An arc passes a ratio of 1, which leaves its angles as they are.
    const double from = Stretched(ToRadians(tags.real(50)), 1 / ratio);
    const double to = Stretched(ToRadians(tags.real(51, 360)), 1 / ratio);
    // A clockwise edge from 0 to 90 is made counterclockwise from -90 to 0 and then reversed, so
    // it starts at 0 and ends at -90.
    return tags.integer(73, 1) ? makeCurve(from, to) : makeCurve(-to, -from).reversed();
}

std::optional<CurvePiece> ReadSplineEdge(DxfCursor& tags)
{
    // The cursor goes forward through the tags, so these reads must keep the order of the record.
    // The rational flag and the knot count are passed over; whether there are weights shows from
    // code 42 itself.
    const int degree = tags.integer(94, 3);
    tags.next(73);
    const bool isPeriodic = tags.integer(74);
    tags.next(95);
    std::vector<double> knots = tags.reals(96, 40), weights;
    std::vector<AcGePoint3d> controlPoints, fitPoints;
    while (tags.isAt(10) || tags.isAt(42)) {
        if (tags.isAt(10))
            controlPoints.push_back(To3d(tags.point2d(10)));
        else
            weights.push_back(tags.real(42));
    }
    // Code 97 counts the fit points, which older files lack, and after the last edge the loop's source objects.
    if (tags.isAt(11, 1) || tags.isAt(12, 1) || tags.isAt(72, 1) || tags.isAt(97, 1))
        tags.next(97);
    while (tags.isAt(11))
        fitPoints.push_back(To3d(tags.point2d(11)));
    // Read even when the control points suffice, so that the cursor gets past them to the next
    // edge.
    const AcGeVector3d startTangent = tags.point(12).asVector(), endTangent = tags.point(13).asVector();

    auto nurbs = Nurbs::create(degree, std::move(controlPoints), std::move(knots), std::move(weights));
    // Without a valid curve from control points, the fit points are tried, and the periodic flag
    // matters for these alone. If that fails too, the empty result travels up through ReadLoop and
    // dxfInFields reports degenerate geometry.
    if (!nurbs)
        nurbs = Nurbs::through(fitPoints, startTangent, endTangent, isPeriodic);
    return nurbs ? std::optional(CurvePiece::spline(std::move(*nurbs))) : std::nullopt;
}

std::optional<CurvePiece> ReadEdge(DxfCursor& tags)
{
    const int type = tags.integer(72);
    if (type == kSplineEdge)
        return ReadSplineEdge(tags);

    // The two points are the ends of a line. For an arc the first is the centre, and for an
    // ellipse the second is the major axis, measured from the centre.
    const AcGePoint3d first = To3d(tags.point2d(10)), second = To3d(tags.point2d(11));
    if (type == kLineEdge)
        return CurvePiece::line(first, second);
    const double size = tags.real(40);
    if (type == kArcEdge && size > 0)
        return ReadSweep(tags, 1, [&](double from, double to) { return CurvePiece::arc(first, size, from, to); });
    const double major = second.asVector().length();
    // Refuses axes whose squared product leaves the normal range of a double. A major axis of
    // 1e-80 with ratio 1 gives 1e-320, which is subnormal, and one of 1e80 gives infinity.
    if (type == kEllipseEdge && size > 0 && std::isnormal(std::pow(major * major * size, 2))) {
        return ReadSweep(tags, size, [&](double from, double to) {
            return CurvePiece::ellipse(first, second.asVector(), size, from, to);
        });
    }
    return std::nullopt;
}

std::optional<HatchLoop> ReadLoop(DxfCursor& tags, const DxfInFiler& in)
{
    HatchLoop loop{tags.integer(92)};
    if (loop.isPolyline()) {
        for (const int hasBulgesIsClosedOrCount : {72, 73, 93})
            tags.next(hasBulgesIsClosedOrCount);
        // Vertices are taken for as long as code 10 follows, whatever the count said. A bulge is
        // appended for each, which keeps the two arrays equally long.
        while (tags.isAt(10)) {
            loop.vertices.append(tags.point2d(10));
            loop.bulges.append(tags.real(42));
        }
    } else {
        tags.next(93);
        while (tags.isAt(72)) {
            const auto edge = ReadEdge(tags);
            // Leaving out one edge would open the boundary, so a single bad edge gives up the
            // whole loop.
            if (!edge)
                return std::nullopt;
            loop.edges.push_back(*edge);
        }
    }
    tags.next(97);
    while (DxfTag* source = tags.next(330))
        loop.sources.append(in.idOf(*source));
    return loop;
}

void WriteConicEdge(DxfOutFiler& out, const CurvePiece& edge)
{
    const bool isClockwise = edge.conic()->normal().z < 0;
    // The same curve turned counterclockwise; its parameters then rise, and the direction is kept
    // apart in isClockwise.
    const CurvePiece forward = edge.facing(AcGeVector3d::kZAxis);
    const Conic& conic = *forward.conic();
    const double ratio = edge.isArc() ? 1 : conic.minor.length() / conic.major.length();
    // This mirrors ReadSweep: a clockwise edge whose forward curve runs from -90 to 0 is written
    // as 0 to 90.
    const double from = Stretched(NormalizeAngle(isClockwise ? -forward.endParam() : forward.startParam()), ratio);
    // The sweep is a difference of eccentric angles, so it is added to the eccentric start before
    // turning the sum into a true angle. The end may pass 360 but does not fall below the start.
    const double to = Stretched(Stretched(from, 1 / ratio) + forward.endParam() - forward.startParam(), ratio);

    out.integer(72, edge.isArc() ? kArcEdge : kEllipseEdge);
    out.point(10, To2d(conic.center));
    if (!edge.isArc())
        out.point(11, AcGePoint2d(conic.major.x, conic.major.y));
    out.real(40, edge.isArc() ? conic.radius() : ratio);
    // Other programs know a whole turn by exactly these angles.
    const bool isWhole = edge.isClosed() && to - from > kPi;
    out.real(50, isWhole ? 0 : ToDegrees(from));
    out.real(51, isWhole ? 360 : ToDegrees(to));
    out.integer(73, !isClockwise);
}

void WriteSplineEdge(DxfOutFiler& out, const Nurbs& nurbs)
{
    const bool isRational = !nurbs.weights().empty();
    out.integer(72, kSplineEdge);
    out.integer(94, nurbs.degree());
    out.integer(73, isRational);
    // Never marked periodic, since the knots and control points written here describe the curve in
    // full.
    out.integer(74, 0);
    out.integer(95, std::ssize(nurbs.knots()));
    out.integer(96, std::ssize(nurbs.controlPoints()));
    for (const double knot : nurbs.knots())
        out.real(40, knot);
    for (std::size_t i = 0; i < nurbs.controlPoints().size(); ++i) {
        out.point(10, To2d(nurbs.controlPoints()[i]));
        if (isRational)
            out.real(42, nurbs.weights()[i]);
    }
    // The count of fit points, none here. ReadSplineEdge recognises it by the code 72 or 97 that
    // comes next.
    if (out.version() >= DxfVersion::R2010)
        out.integer(97, 0);
}

void WriteEdges(DxfOutFiler& out, CurveSpan edges)
{
    out.integer(93, std::ssize(edges));
    for (const CurvePiece& edge : edges) {
        if (edge.nurbs()) {
            WriteSplineEdge(out, *edge.nurbs());
        } else if (edge.conic()) {
            WriteConicEdge(out, edge);
        } else {
            out.integer(72, kLineEdge);
            out.point(10, To2d(edge.startPoint()));
            out.point(11, To2d(edge.endPoint()));
        }
    }
}

void WriteVertices(DxfOutFiler& out, const HatchLoop& loop)
{
    // When all bulges are 0, code 42 is left out altogether and the flag says so.
    const bool hasBulges = std::ranges::any_of(loop.bulges, [](double bulge) { return bulge != 0; });
    out.integer(72, hasBulges);
    out.integer(73, 1);
    out.integer(93, loop.vertices.length());
    for (int i = 0; i < loop.vertices.length(); ++i) {
        out.point(10, loop.vertices[i]);
        // A loop put together in memory may have fewer bulges than vertices; the rest count as
        // straight.
        if (hasBulges)
            out.real(42, i < loop.bulges.length() ? loop.bulges[i] : 0);
    }
}

void WriteLoop(DxfOutFiler& out, const HatchLoop& loop)
{
    out.integer(92, loop.type);
    if (loop.isPolyline())
        WriteVertices(out, loop);
    else
        WriteEdges(out, loop.edges);

    // Works on a copy, as writing must not change the hatch. Ids that no longer lead to an object
    // are dropped before counting, so that the count agrees with the handles after it.
    AcDbObjectIdArray sources = loop.sources;
    std::erase_if(sources, [](AcDbObjectId id) { return !Peek(id); });
    out.integer(97, sources.length());
    for (const AcDbObjectId source : sources)
        out.id(330, source);
}

void ReadPattern(DxfInFiler& in, HatchPattern& pattern)
{
    pattern.type = in.integer(76, 1);
    pattern.angle = ToRadians(in.real(52));
    pattern.scale = in.real(41, 1);
    pattern.isDouble = in.integer(77);
    // The count is not needed: families are read while code 53 follows, and WritePattern counts
    // them anew.
    in.drop(78);
    for (DxfCursor tags(in, 53); tags.isAt(53);) {
        // Braces evaluate their items from left to right, which the cursor depends on here. With a
        // plain function call in their place, the order of the reads would be open.
        pattern.families.push_back({ToRadians(tags.real(53)),
                                    {tags.real(43), tags.real(44)},
                                    {tags.real(45), tags.real(46)},
                                    tags.reals(79, 49)});
    }
}

void WritePattern(DxfOutFiler& out, const HatchPattern& pattern)
{
    out.integer(76, pattern.type);
    // A solid fill has no angle, scale or line families to write.
    if (pattern.isSolid)
        return;
    out.real(52, ToDegrees(pattern.angle));
    out.real(41, pattern.scale);
    out.integer(77, pattern.isDouble);
    out.integer(78, std::ssize(pattern.families));
    for (const HatchLineFamily& family : pattern.families) {
        out.real(53, ToDegrees(family.angle));
        out.real(43, family.base.x);
        out.real(44, family.base.y);
        out.real(45, family.offset.x);
        out.real(46, family.offset.y);
        out.integer(79, std::ssize(family.dashes));
        for (const double dash : family.dashes)
            out.real(49, dash);
    }
}

} // namespace

Acad::ErrorStatus AcDbHatch::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    in.subclass("AcDbHatch");

    // First what is told apart by its place, so that the lookups below cannot find a vertex.
    m_loops.clear();
    DxfCursor tags(in, 91);
    tags.next(91);
    while (tags.isAt(92)) {
        auto loop = ReadLoop(tags, in);
        if (!loop)
            return Acad::eDegenerateGeometry;
        m_loops.push_back(std::move(*loop));
    }
    // Loop tags that remain mean that the cursor stopped before the end of the boundary, at a tag
    // out of place.
    if (in.has(92) || in.has(72) || in.has(97))
        return Acad::eBadDxfSequence;
    m_seeds.clear();
    DxfCursor seeds(in, 98);
    for (seeds.next(98); seeds.isAt(10);)
        m_seeds.append(seeds.point2d(10));

    // Loops and seeds also use code 10, so this lookup must come after both have been taken out.
    m_elevation = in.point(10).z;
    m_normal = UsableNormal(in.normal());
    // Assigning a whole new pattern also empties the families, to which ReadPattern appends.
    m_pattern = {.name = in.text(2), .isSolid = in.integer(70) != 0};
    m_isAssociative = in.integer(71);
    m_style = in.integer(75);
    ReadPattern(in, m_pattern);
    // Kept optional so that a drawing without the value is written back without it.
    m_pixelSize = in.has(47) ? std::optional(in.real(47)) : std::nullopt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbHatch");
    out.point(10, AcGePoint3d(0, 0, m_elevation));
    out.vector(210, m_normal);
    out.text(2, m_pattern.name);
    out.integer(70, m_pattern.isSolid);
    out.integer(71, m_isAssociative);
    // The loops must follow their count directly, as the reader tells vertices, edges and seeds
    // apart by their place.
    out.integer(91, numLoops());
    for (const HatchLoop& loop : m_loops)
        WriteLoop(out, loop);
    out.integer(75, m_style);
    WritePattern(out, m_pattern);
    if (m_pixelSize)
        out.real(47, *m_pixelSize);
    out.integer(98, m_seeds.length());
    for (const AcGePoint2d& seed : m_seeds)
        out.point(10, seed);
    return Acad::eOk;
}
