// The parallel of a chain. Every piece is offset and joined to its neighbours; where that runs into itself, it is cut
// at the crossings, and what lies closer to the chain than the distance is thrown away.
#include "platform/geometry/CurveChain.h"
#include "platform/geometry/Intersection.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>

namespace {

constexpr double kSamePoint = 10 * kTouchTolerance;

// How two neighbouring parallels are brought together.
struct Corner {
    std::optional<Crossing> mitre;
    CurveChain link; // used when there is no mitre
};

// A parameter of a whole circle, moved by a turn if that brings it nearer to the given one.
double Unwound(const CurvePiece& piece, double param, double near)
{
    // At most half a turn is left between the result and near: 0.2 near 6 becomes 6.48.
    return piece.conic() ? near + std::remainder(param - near, kTwoPi) : param;
}

Corner CornerBetween(const CurvePiece& in, const CurvePiece& out, const AcGePoint3d& vertex, double distance)
{
    const AcGePoint3d from = in.endPoint(), to = out.startPoint();
    if (from.isEqualTo(to, kSamePoint))
        return {Crossing{from, in.endParam(), out.startParam()}, {}};

    const double turn = (from - vertex).angleTo(to - vertex);
    // With a parallel to the left, a left turn closes and a right turn opens a gap. Where the
    // chain turns straight back, the cross product is near zero and its sign means nothing, so
    // this counts as opening.
    const bool opens = To2d(from - vertex).crossProduct(To2d(to - vertex)) * distance < 0 || turn > kPi - 1e-9;
    Corner corner;
    // The link is built even if a mitre follows, because RawOffset() may give the mitre up. The
    // bulge is the tangent of a quarter of the arc's angle: 90 degrees give 0.414, negative
    // (clockwise) for a parallel to the left. A closing corner is linked through the vertex,
    // nearer than the distance, so that DropTooClose() removes it.
    if (opens)
        corner.link = {CurvePiece::bulged(from, to, std::copysign(std::tan(turn / 4), -distance))};
    else
        corner.link = {CurvePiece::line(from, vertex), CurvePiece::line(vertex, to)};

    const std::vector<Crossing> crossings = Intersect(in, out, opens ? Extend::Both : Extend::Neither);
    if (!crossings.empty()) {
        // Curves may cross more than once; the crossing nearest the vertex is taken as the corner.
        Crossing mitre = std::ranges::min(crossings, {}, [&](const Crossing& c) { return c.point.distanceTo(vertex); });
        if (opens) {
            mitre.firstParam = Unwound(in, mitre.firstParam, in.endParam());
            mitre.secondParam = Unwound(out, mitre.secondParam, out.startParam());
        }
        // The mitre of an opening corner must lie beyond the end of the first piece; otherwise the
        // arc stays.
        if (!opens || mitre.firstParam >= in.endParam())
            corner.mitre = mitre;
    }
    return corner;
}

CurvePiece Parallel(const CurvePiece& piece, double distance)
{
    const auto beside = [&](double t) {
        return piece.pointAt(t) + To3d(To2d(piece.derivativeAt(t)).normal().perpVector()) * distance;
    };
    // Where offset() gives nothing, a line between the displaced ends stands in, so that the
    // parallels still match the chain by index.
    return piece.offset(distance).value_or(CurvePiece::line(beside(piece.startParam()), beside(piece.endParam())));
}

CurveChain RawOffset(CurveSpan chain, double distance, bool closed)
{
    const std::size_t count = chain.size();
    CurveChain parallels;
    for (const CurvePiece& piece : chain)
        parallels.push_back(Parallel(piece, distance));
    // after[i] joins piece i to the next. In an open chain the last one stays empty, so that
    // before(0) finds neither mitre nor link.
    std::vector<Corner> after(count);
    for (std::size_t i = 0; i + (closed ? 0 : 1) < count; ++i)
        after[i] = CornerBetween(parallels[i], parallels[(i + 1) % count], chain[i].endPoint(), distance);

    const auto before = [&](std::size_t i) -> Corner& { return after[(i + count - 1) % count]; };
    const auto from = [&](std::size_t i) {
        return before(i).mitre ? before(i).mitre->secondParam : parallels[i].startParam();
    };
    const auto to = [&](std::size_t i) {
        return after[i].mitre ? after[i].mitre->firstParam : parallels[i].endParam();
    };
    // A piece whose mitres have passed each other has no room. The bottom of a square of side 10,
    // offset inwards by 6, would run from x = 6 back to x = 4, so both its corners fall back on
    // their links.
    for (std::size_t i = 0; i < count; ++i)
        if (from(i) > to(i))
            before(i).mitre = after[i].mitre = std::nullopt;

    CurveChain raw;
    for (std::size_t i = 0; i < count; ++i) {
        const CurvePiece piece = parallels[i].part(from(i), to(i));
        raw.push_back(piece.withEnds(before(i).mitre ? before(i).mitre->point : piece.startPoint(),
                                     after[i].mitre ? after[i].mitre->point : piece.endPoint()));
        if (!after[i].mitre)
            raw.insert(raw.end(), after[i].link.begin(), after[i].link.end());
    }
    return raw;
}

CurveChain CutAtCrossings(const CurveChain& raw)
{
    std::vector<std::vector<double>> cuts(raw.size());
    for (const auto& [i, j] : NearPairs(raw, kTouchTolerance)) {
        for (const Crossing& crossing : Intersect(raw[i], raw[j])) {
            cuts[i].push_back(crossing.firstParam);
            cuts[j].push_back(crossing.secondParam);
        }
    }
    // Crossings at shared ends cut off next to nothing, and the length test discards such pieces.
    CurveChain pieces;
    for (std::size_t i = 0; i < raw.size(); ++i)
        for (CurvePiece& piece : raw[i].split(cuts[i]))
            if (piece.length() > kTouchTolerance)
                pieces.push_back(std::move(piece));
    return pieces;
}

void DropTooClose(CurveChain& pieces, CurveSpan chain, double distance)
{
    const SpatialIndex index = IndexOfCurves(chain);
    // Good pieces lie exactly at the distance, so rounding needs the slack of kSamePoint. The
    // distance must not be negative here, which is why OffsetChain() passes its absolute value.
    const auto isTooClose = [&](const AcGePoint3d& point) {
        return std::ranges::any_of(index.query(AcDbExtents(point, point).padded(distance)), [&](SpatialIndex::Key i) {
            return chain[i].closestPoint(point).distanceTo(point) < distance - kSamePoint;
        });
    };
    // One point can speak for the whole piece, as the pieces have been cut where the parallel
    // crosses itself.
    std::erase_if(pieces, [&](const CurvePiece& piece) { return isTooClose(piece.midPoint()); });
}

std::vector<CurveChain> Stitch(const CurveChain& pieces)
{
    const SpatialIndex index = IndexOfCurves(pieces);
    std::vector<bool> used(pieces.size());
    const auto startingAt = [&](const AcGePoint3d& point) -> std::optional<std::size_t> {
        for (const SpatialIndex::Key i : index.query(AcDbExtents(point, point).padded(kSamePoint)))
            if (!used[i] && pieces[i].startPoint().isEqualTo(point, kSamePoint))
                return i;
        return std::nullopt;
    };
    std::vector<CurveChain> chains;
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (used[first])
            continue;
        CurveChain& chain = chains.emplace_back();
        // An empty chain is not closed, so the first piece is always taken. After that the walk
        // ends when the chain closes or when no unused piece starts at its end.
        for (std::optional next = first; next && !IsClosedChain(chain); next = startingAt(chain.back().endPoint())) {
            used[*next] = true;
            chain.push_back(pieces[*next]);
        }
    }
    return chains;
}

} // namespace

std::vector<CurveChain> OffsetChain(CurveSpan chain, double distance)
{
    CurveChain source(chain.begin(), chain.end());
    std::erase_if(source, [](const CurvePiece& piece) { return piece.length() <= kTouchTolerance; });
    if (source.empty() || !std::isfinite(distance))
        return {};
    const bool closed = IsClosedChain(source);
    CurveChain pieces = CutAtCrossings(RawOffset(source, distance, closed));
    DropTooClose(pieces, source, std::abs(distance));
    std::vector<CurveChain> chains = Stitch(pieces);
    // The parallel of a closed chain is closed, so open remains are dropped.
    if (closed)
        std::erase_if(chains, [](const CurveChain& result) { return !IsClosedChain(result); });
    return chains;
}
