/*
 * Finds the edge of an outline that a drawn curve marks and moves the curve onto it. The
 * constructor breaks the region into edges once, and Snap then changes nothing but the curve
 * handed to it. Snap keeps the nearest of the edges that run alongside, then lays the curve onto
 * it, draws a line out to a corner, or leaves the curve as it is. Only a line can give false, and
 * true does not mean that the curve was moved.
 */
#include "workproc/EdgeSnap.h"

#include "cadutil/CADUtil.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/Region.h"

#include <cmath>

namespace {

// Closing a gap can leave a stub this long in an outline. Taken for the marked edge, it would cost the whole side.
constexpr double kShortestEdge = 2;
constexpr double kSameLengthShare = 0.2;
constexpr double kSameLengthLimit = 160;
constexpr double kSamePoint = 1;
// A line further from its edge than this is not drawn out to a corner.
constexpr double kFarFromEdge = 50;

bool RunsAlongside(const AcDbCurve& edge, const AcDbCurve& curve)
{
    if (edge.isA() != curve.isA())
        return false;
    // Circles match by their centres, whatever their radii. This comes before the length test, so
    // a tiny circle still counts.
    if (const auto* circle = AcDbCircle::cast(&curve);
        circle && circle->center().distanceTo(AcDbCircle::cast(&edge)->center()) < kSamePoint)
        return true;
    if (edge.length() <= kShortestEdge)
        return false;
    if (CCADUtil::IsLineSimilarParallel(AcDbLine::cast(&edge), AcDbLine::cast(&curve), 0.1))
        return true;
    const auto crossings = edge.intersectWith(curve, AcDb::kExtendBoth);
    return crossings && crossings->isEmpty();
}

AcGePoint3d FootOn(const AcDbCurve& curve, const AcGePoint3d& point)
{
    return curve.getClosestPointTo(point, true).value_or(curve.startPoint());
}

void LayArcOnto(AcDbArc& arc, const AcDbArc& edge, bool forPaste)
{
    // Angles only compare in the same plane, and a mirrored arc faces the other way.
    const CurvePiece drawn = arc.pieces().front().facing(edge.normal()), target = edge.pieces().front();
    const auto sweep = [](const CurvePiece& piece) { return piece.endParam() - piece.startParam(); };
    // Sweeps are in radians. Against an edge sweep of 1.57, a pasted arc of 1.50 takes the edge's
    // angles, while one of 1.20 keeps its own on the edge's centre and radius.
    const CurvePiece& angles = forPaste && std::abs(sweep(drawn) - sweep(target)) >= 0.1 ? drawn : target;
    AcDbArc laid(edge.center(), edge.normal(), edge.radius(), angles.startParam(), angles.endParam());
    laid.setPropertiesFrom(arc);
    arc = laid;
}

void LayOnto(AcDbCurve& curve, const AcDbCurve& edge, bool forPaste)
{
    if (auto* line = AcDbLine::cast(&curve)) {
        line->setStartPoint(edge.startPoint());
        line->setEndPoint(edge.endPoint());
    } else if (auto* arc = AcDbArc::cast(&curve)) {
        LayArcOnto(*arc, *AcDbArc::cast(&edge), forPaste);
    } else if (auto* circle = AcDbCircle::cast(&curve)) {
        circle->setRadius(AcDbCircle::cast(&edge)->radius());
    }
}

// Whether the line begins at a corner and leads away from the edge.
bool LiesBeyond(const AcDbLine& line, const AcDbCurve& edge)
{
    const AcGePoint3d feet[] = {FootOn(edge, line.startPoint()), FootOn(edge, line.endPoint())};
    const AcGePoint3d corners[] = {edge.startPoint(), edge.endPoint()};
    for (const int corner : {0, 1}) {
        for (const int end : {0, 1}) {
            const AcGePoint3d& farEnd = feet[1 - end];
            // Equals the edge length only when the far foot is past this corner. On an edge from 0
            // to 100, feet at 100 and 130 give 130 - 30 = 100, but feet at 100 and 40 give 40 - 60
            // = -20.
            const double lead = farEnd.distanceTo(corners[1 - corner]) - farEnd.distanceTo(corners[corner]);
            if (feet[end].distanceTo(corners[corner]) < kSamePoint && std::abs(lead - edge.length()) < kSamePoint)
                return true;
        }
    }
    return false;
}

// Only the first end that is near a corner moves, and only if it stops short of it.
void DrawOutToCorner(AcDbLine& line, const AcDbCurve& edge, double reach)
{
    const AcGeVector3d forward = (line.endPoint() - line.startPoint()).normal();
    for (const AcGePoint3d& corner : {edge.startPoint(), edge.endPoint()}) {
        for (const bool isStart : {true, false}) {
            const AcGePoint3d foot = FootOn(edge, isStart ? line.startPoint() : line.endPoint());
            const double gap = foot.distanceTo(corner);
            if (gap >= reach)
                continue;
            // Only for a foot on the edge do the distances add up to its length. On an edge of
            // 100, a foot 6 past the end gives 106 + 6 - 100 = 12, so the line stays.
            if (foot.distanceTo(edge.startPoint()) + foot.distanceTo(edge.endPoint()) - edge.length() >= kSamePoint)
                return;
            return isStart ? line.setStartPoint(line.startPoint() - forward * gap)
                           : line.setEndPoint(line.endPoint() + forward * gap);
        }
    }
}

} // namespace

EdgeSnap::EdgeSnap(const AcDbRegion& outline) : m_edges(outline.explode()), m_box(outline.shape().extents())
{
    // A duplicate would count as a second candidate in Snap and switch off its far-half test.
    CCADUtil::CurveRemoveDup(m_edges);
}

bool EdgeSnap::Snap(AcDbCurve& curve, bool forPaste, double* edgeLength) const
{
    const AcDbCurve* nearest = nullptr;
    double distance = 0;
    int candidates = 0;
    for (const auto& entity : m_edges) {
        const auto* edge = AcDbCurve::cast(entity.get());
        if (!edge || !RunsAlongside(*edge, curve))
            continue;
        // Measured from the middle of the edge to the extended curve, so the curve's own length
        // does not matter. A tie keeps the earlier edge.
        const AcGePoint3d middle = edge->midPoint();
        if (const double away = middle.distanceTo(FootOn(curve, middle)); ++candidates == 1 || away < distance) {
            nearest = edge;
            distance = away;
        }
    }

    auto* line = AcDbLine::cast(&curve);
    if (!nearest)
        return !line || m_edges.empty() || HasEdgeRoughlyAlong(*line);
    // With several candidates the nearest has already won over the others, so only a sole one
    // needs this test.
    if (line && candidates == 1 && IsOnFarHalf(*line, distance))
        return false;

    const double nearestLength = nearest->length();
    if (edgeLength)
        *edgeLength = nearestLength;
    if (std::abs(curve.length() - nearestLength) < std::min(kSameLengthShare * nearestLength, kSameLengthLimit))
        LayOnto(curve, *nearest, forPaste);
    else if (line && LiesBeyond(*line, *nearest))
        return false;
    else if (line && distance < kFarFromEdge)
        DrawOutToCorner(*line, *nearest, 1.5 * distance);
    return true;
}

bool EdgeSnap::IsOnFarHalf(const AcDbLine& line, double distance) const
{
    const AcGeVector3d run = line.endPoint() - line.startPoint();
    return (std::abs(run.y) < 0.0001 && distance > m_box.height() / 2) ||
           (std::abs(run.x) < 0.0001 && distance > m_box.width() / 2);
}

bool EdgeSnap::HasEdgeRoughlyAlong(const AcDbLine& line) const
{
    const double direction = acutAngle(line.startPoint(), line.endPoint());
    return std::ranges::any_of(m_edges, [&](const auto& entity) {
        const auto* edge = AcDbLine::cast(entity.get());
        if (!edge)
            return false;
        const double degrees = ToDegrees(std::abs(acutAngle(edge->startPoint(), edge->endPoint()) - direction));
        // The edge may run the other way, or the two angles may lie either side of zero: 359.5 and
        // 0.3 degrees differ by 359.2, which passes.
        return degrees < 5 || std::abs(degrees - 180) < 1 || std::abs(degrees - 360) < 1;
    });
}
