// From the loose edges of an outline to one polyline, and from curves to their parallels.
#include "cadutil/CADUtil.h"
#include "platform/database/Arc.h"
#include "platform/database/Ellipse.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Spline.h"
#include "platform/editor/Output.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <deque>
#include <ranges>

namespace {

// Ends closer than this, in drawing units, count as one point. Curves shorter than this are
// dropped before chaining.
constexpr double kSameEnd = 0.001;

// How a curve joins the chain.
struct Joint {
    bool atTail = true;
    bool reversed = false;
};

// The lines and arcs that stand for a curve, running as the joint demands.
using Segmenter = CurveChain (*)(const AcDbCurve&, const Joint&);

// Ellipses, splines and circles are approximated through Spl2PL, which handles the reversal
// itself. Other curves supply their own pieces, and these are turned round here.
CurveChain WithArcs(const AcDbCurve& curve, const Joint& joint)
{
    if (!curve.isExactly<AcDbEllipse>() && !curve.isExactly<AcDbSpline>() && !curve.isExactly<AcDbCircle>())
        return joint.reversed ? ReversedChain(curve.pieces()) : curve.pieces();
    constexpr double kStep = 5, kTolerance = 1, kFineTolerance = 0.1;
    AcDbPolyline flattened;
    CCADUtil::Spl2PL(&curve, kStep, joint.reversed && !joint.atTail ? kFineTolerance : kTolerance, &flattened,
                     joint.reversed);
    return flattened.pieces();
}

// Bulges are lost on purpose: a curve that is no line is sampled by GetCurvePoints, and n points
// give n - 1 straight segments.
CurveChain Straight(const AcDbCurve& curve, const Joint& joint)
{
    AcGePoint3dArray points{curve.startPoint(), curve.endPoint()};
    if (!curve.isKindOf<AcDbLine>())
        CCADUtil::GetCurvePoints(&curve, points);
    CurveChain chain;
    for (int i = 1; i < points.length(); ++i)
        chain.push_back(CurvePiece::line(points[i - 1], points[i]));
    return joint.reversed ? ReversedChain(chain) : chain;
}

// A growing run of segments from m_head to m_tail. Both ends are taken from the source curves and
// not from the segments, so flattening does not shift the points that later curves must meet.
class Chain {
public:
    Chain(const AcDbCurve& first, Segmenter segmenter)
        : m_segmenter(segmenter), m_head(first.startPoint()), m_tail(first.startPoint())
    {
        // The default joint appends the curve in its own direction. m_tail starts out at the start
        // point and moves to the end point here, while m_head stays.
        Join(first, {});
    }

    // The positions of the curves that may touch an end, rising.
    std::vector<SpatialIndex::Key> Candidates(const SpatialIndex& ends) const
    {
        // The stored boxes are padded by kSameEnd, so querying a bare point finds ends near it.
        // This is a coarse filter: TryJoin measures the true distance. A curve near both ends is
        // listed twice, which does no harm.
        std::vector<SpatialIndex::Key> found = ends.query({m_tail, m_tail});
        std::ranges::copy(ends.query({m_head, m_head}), std::back_inserter(found));
        std::ranges::sort(found);
        return found;
    }

    // Tries the tail before the head. With a tail at (10,0), a curve from (10,5) to (10,0) fails
    // the first joint, as its start is 5 away, and fits the second: it is added reversed and the
    // tail moves to (10,5).
    bool TryJoin(const AcDbCurve& curve)
    {
        for (const Joint joint : {Joint{true, false}, {true, true}, {false, true}, {false, false}}) {
            // The curve's start touches the chain when it is appended forwards or prepended
            // reversed; otherwise its end does. Join uses the same condition to pick the opposite
            // end as the new end of the chain.
            const AcGePoint3d near = joint.atTail != joint.reversed ? curve.startPoint() : curve.endPoint();
            if (near.distanceTo(joint.atTail ? m_tail : m_head) < kSameEnd) {
                Join(curve, joint);
                return true;
            }
        }
        return false;
    }

    // Each vertex carries the bulge of the segment that leaves it, so n segments need n + 1
    // vertices. A closed outline therefore repeats its first point as the last vertex.
    void WriteClockwise(AcDbPolyline& polyline) const
    {
        CurveChain chain(m_segments.begin(), m_segments.end());
        if (chain.empty())
            return;
        if (RunsCounterClockwise(chain))
            chain = ReversedChain(chain);
        for (const CurvePiece& segment : chain)
            polyline.addVertex(To2d(segment.startPoint()), segment.bulge());
        polyline.addVertex(To2d(chain.back().endPoint()));
    }

private:
    void Join(const AcDbCurve& curve, const Joint& joint)
    {
        const CurveChain segments = m_segmenter(curve, joint);
        m_segments.insert(joint.atTail ? m_segments.end() : m_segments.begin(), segments.begin(), segments.end());
        (joint.atTail ? m_tail : m_head) = joint.atTail != joint.reversed ? curve.endPoint() : curve.startPoint();
    }

    // An open chain is judged by its vertices. An outline needs its arcs too: a half disc has but two vertices.
    bool RunsCounterClockwise(const CurveChain& chain) const
    {
        if (m_head.distanceTo(m_tail) < kSameEnd)
            return SignedArea(chain) > 0;
        AcGePoint3dArray vertices{chain.front().startPoint()};
        for (const CurvePiece& segment : chain)
            vertices.append(segment.endPoint());
        return CCADUtil::IsAntiClockWise(vertices);
    }

    Segmenter m_segmenter;
    AcGePoint3d m_head, m_tail;
    std::deque<CurvePiece> m_segments;
};

// The cast is unchecked: the slot must hold a curve and must not have been reset yet.
const AcDbCurve& CurveAt(const EntityList& curves, std::size_t i)
{
    return static_cast<const AcDbCurve&>(*curves[i]);
}

void DropSpecks(EntityList& curves)
{
    std::erase_if(curves,
                  [](const auto& entity) { return CCADUtil::GetCurveLen(AcDbCurve::cast(entity.get())) < kSameEnd; });
}

// Always joins the earliest curve that touches an end.
void ChainInto(EntityList& curves, AcDbPolyline& polyline, Segmenter segmenter)
{
    if (curves.empty())
        return;
    std::vector<SpatialIndex::Entry> entries;
    // Curve 0 starts the chain and needs no entry. The keys are positions in the list, which is
    // why joined curves are reset and not erased until the search is over.
    for (std::size_t i = 1; i < curves.size(); ++i)
        for (const AcGePoint3d& end : {CurveAt(curves, i).startPoint(), CurveAt(curves, i).endPoint()})
            entries.push_back({i, AcDbExtents(end, end).padded(kSameEnd)});
    const SpatialIndex ends(entries);

    Chain chain(CurveAt(curves, 0), segmenter);
    const auto joinNext = [&]() -> std::optional<std::size_t> {
        for (const std::size_t i : chain.Candidates(ends))
            if (curves[i] && chain.TryJoin(CurveAt(curves, i)))
                return i;
        return std::nullopt;
    };
    // The first pass clears curve 0, whose segments the chain already holds. Each later pass
    // clears the curve just joined, so it cannot be joined again.
    for (std::optional<std::size_t> joined = 0; joined; joined = joinNext())
        curves[*joined].reset();
    std::erase(curves, nullptr);
    // A curve left over means that the chain broke, and then nothing is written. The curves joined
    // so far are gone from the list all the same.
    if (curves.empty())
        chain.WriteClockwise(polyline);
}

} // namespace

void CCADUtil::CreatePLine(EntityList& curves, AcDbPolyline* polyline)
{
    DropSpecks(curves);
    if (!curves.empty() && (curves.front()->isExactly<AcDbEllipse>() || curves.front()->isExactly<AcDbSpline>()))
        acutPrintf(L"\n%s", CString(curves.front()->isA()->name()));
    ChainInto(curves, *polyline, WithArcs);
}

void CCADUtil::CreatePLineNotArc(EntityList& curves, AcDbPolyline* polyline)
{
    DropSpecks(curves);
    ChainInto(curves, *polyline, Straight);
}

void CCADUtil::GetOffsetCurve(AcDbObjectIdArray& ids, double distance)
{
    constexpr double kLooseCurveFactor = 1.5;
    AcDbObjectIdArray parallels;
    for (const AcDbObjectId id : ids | std::views::reverse) {
        const auto entity = OpenForWrite<AcDbEntity>(id);
        if (!entity)
            continue;
        if (const AcDbCurve* curve = AcDbCurve::cast(entity.get())) {
            const double apart = curve->isExactly<AcDbPolyline>() ? distance : kLooseCurveFactor * distance;
            AddAllToModelSpace(curve->getOffsetCurves(apart), parallels);
            AddAllToModelSpace(curve->getOffsetCurves(-apart), parallels);
        }
        // The source goes whether or not it gave parallels. The new ids are collected in a
        // separate array, so the loop does not meet its own results.
        entity->erase();
    }
    ids = std::move(parallels);
}
