#include "cadutil/LooseEnds.h"

#include "cadutil/CADUtil.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Two ends that each stop 3 mm short of a square corner are this far apart.
constexpr double kWidestGap = 4.25;
constexpr double kReach = 3.5;
// Two strokes of one joint lie no further apart.
constexpr double kWidestSideGap = 3;
// A piece of 5 mm can mend a joint. Anything shorter is a slip of the mouse, with no direction worth following.
constexpr double kShortestCurve = 4;
// A stroke may run on past a joint by as far as gap closing probes ahead, 12 mm, and by the reach above.
constexpr double kLongestOvershoot = 12 + kReach;

struct LooseEnd {
    AcDbObjectId curve;
    std::size_t position; // in the list of curves
    bool isStart;
    double gap;
    const AcDbCurve* nearest;
    AcGePoint3d closest;                  // on the nearest curve
    std::vector<const AcDbCurve*> corner; // the owner, and the curves that end where it does
};

AcGePoint3dArray Meetings(const AcDbCurve& a, const AcDbCurve& b)
{
    return a.intersectWith(b).value_or(AcGePoint3dArray());
}

bool EndsAt(const AcDbCurve& curve, const AcGePoint3d& point)
{
    return !curve.isClosed() && (curve.startPoint().distanceTo(point) <= kTouchTolerance ||
                                 curve.endPoint().distanceTo(point) <= kTouchTolerance);
}

std::vector<const AcDbCurve*> CurvesOf(const AcDbObjectIdArray& ids)
{
    std::vector<const AcDbCurve*> curves;
    for (const AcDbObjectId id : ids)
        curves.push_back(Peek<AcDbCurve>(id));
    return curves;
}

// Every curve may be the one that an end comes close to. An end that other curves only meet with their ends is a
// corner; with `cornersToo` it is as loose as one that touches nothing, if another curve is close.
std::vector<LooseEnd> FindLooseEnds(std::span<const AcDbCurve* const> curves, const NearbyCurves& nearby,
                                    double widestGap, bool cornersToo)
{
    const auto looseEnd = [&](std::size_t position, bool isStart) -> std::optional<LooseEnd> {
        const AcDbCurve* owner = curves[position];
        const AcGePoint3d end = isStart ? owner->startPoint() : owner->endPoint();
        LooseEnd loose{owner->objectId(), position, isStart, 2 * widestGap, nullptr, end, {owner}};
        for (const auto position : nearby.Near(end)) {
            const AcDbCurve* other = curves[position];
            const auto closest = other && other != owner ? other->getClosestPointTo(end) : std::nullopt;
            if (!closest) {
                continue;
            } else if (closest->distanceTo(end) > kTouchTolerance) {
                if (closest->distanceTo(end) < loose.gap)
                    std::tie(loose.gap, loose.nearest, loose.closest) =
                        std::tuple(closest->distanceTo(end), other, *closest);
            } else if (cornersToo && EndsAt(*other, end)) {
                loose.corner.push_back(other);
            } else {
                return std::nullopt;
            }
        }
        return loose.gap <= widestGap ? std::optional(loose) : std::nullopt;
    };

    std::vector<LooseEnd> ends;
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (curves[i] && curves[i]->length() > kShortestCurve && !curves[i]->isClosed())
            for (const bool isStart : {true, false})
                if (const auto loose = looseEnd(i, isStart))
                    ends.push_back(*loose);
    return ends;
}

// Whether the nearest curve is met near the end, as by a curve that has been carried through it.
bool MeetsNear(const AcGePoint3d& point, const LooseEnd& end)
{
    return std::ranges::any_of(end.corner, [&](const AcDbCurve* curve) {
        const auto crossings = Meetings(*curve, *end.nearest);
        return std::ranges::any_of(crossings,
                                   [&](const AcGePoint3d& p) { return p.distanceTo(point) < 2 * kWidestGap; });
    });
}

// Where behind the end the joint may lie. A straight stroke may run on past the joint by any length: the joint lies no
// further back than the other stroke reaches beside it, and at least as far as gap closing reaches. Along other curves,
// nothing: only as far as gap closing reaches.
std::optional<AcDbLine> StretchBehind(const AcDbCurve& owner, const AcGePoint3d& point, const AcDbCurve& nearest)
{
    const auto* line = AcDbLine::cast(&owner);
    if (!line)
        return std::nullopt;
    const AcGePoint3d far =
        line->startPoint().distanceTo(point) <= kTouchTolerance ? line->endPoint() : line->startPoint();
    const AcGeVector3d back = (far - point).normal();
    const double reached =
        std::max((nearest.startPoint() - point).dotProduct(back), (nearest.endPoint() - point).dotProduct(back));
    const double length = point.distanceTo(far);
    return AcDbLine(point, point + back * std::clamp(reached, std::min(kLongestOvershoot, length), length));
}

// Whether the first curve that the end's own curve meets behind the end is a joint on its far side from the nearest
// curve that reaches that curve, as a head joint does that one stroke of a bed joint runs on past, while the other
// stroke comes up beside it. The space between the strokes up to the end then opens only into the stone beyond the
// joint, which the other stroke bounds: a line across at the end would cut a notch out of it. From the nearest curve's
// side, a joint leaves that space to the stone across the strokes, which the end's own stroke bounds up to the end.
bool IsJoinedBehind(const AcGePoint3d& point, const LooseEnd& end, std::span<const AcDbCurve* const> curves,
                    const NearbyCurves& nearby)
{
    const AcDbCurve& owner = *curves[end.position];
    // Several curves may meet it at the same place, such as a joint and a short line that gap closing has added.
    std::vector<std::pair<const AcDbCurve*, AcGePoint3d>> meetings;
    const std::optional<AcDbLine> stretch = StretchBehind(owner, point, *end.nearest);
    const double reach = stretch ? stretch->length() : kLongestOvershoot;
    double nearest = reach;
    for (const auto position : stretch ? nearby.Near(*stretch) : nearby.Near(point, kLongestOvershoot)) {
        const AcDbCurve* other = curves[position];
        if (!other || other == &owner || other == end.nearest)
            continue;
        for (const AcGePoint3d& meeting : Meetings(owner, *other)) {
            if (meeting.distanceTo(point) <= reach) {
                meetings.emplace_back(other, meeting);
                nearest = std::min(nearest, meeting.distanceTo(point));
            }
        }
    }
    return std::ranges::any_of(meetings, [&](const auto& meeting) {
        const auto& [joint, behind] = meeting;
        if (behind.distanceTo(point) > nearest + kTouchTolerance)
            return false;
        // The end's curve runs beside the nearest one all the way back there.
        const auto between = owner.getClosestPointTo(behind + (point - behind) / 2);
        const auto beside = between ? end.nearest->getClosestPointTo(*between) : std::nullopt;
        if (!beside || beside->distanceTo(*between) > kWidestSideGap)
            return false;
        const auto across = Meetings(*joint, *end.nearest);
        return std::ranges::any_of(across, [&](const AcGePoint3d& reached) {
            const AcGeVector3d towards = reached - behind;
            // Further out than an end that has been carried through.
            const auto reachesOut = [&](const AcGePoint3d& p) {
                return (p - behind).dotProduct(towards.normal()) < -kLongestOvershoot;
            };
            return reached.distanceTo(behind) <= kWidestSideGap && towards.length() > kTouchTolerance &&
                   (reachesOut(joint->startPoint()) || reachesOut(joint->endPoint()));
        });
    });
}

// The first curve in the way of a line carried on along itself from the end, as far as its own length again, when one
// of the curves beside the end is met on the way.
std::optional<AcGePoint3d> FirstInTheWay(const AcDbLine& line, const LooseEnd& end,
                                         std::span<const AcDbCurve* const> curves, const NearbyCurves& nearby)
{
    const AcGePoint3d from = end.isStart ? line.startPoint() : line.endPoint();
    const AcDbLine probe(from, from + (from - (end.isStart ? line.endPoint() : line.startPoint())));
    std::optional<AcGePoint3d> first;
    bool meetsOneBeside = false;
    for (const auto position : nearby.Near(probe)) {
        const AcDbCurve* other = curves[position];
        if (!other || position == end.position)
            continue;
        const auto closest = other->getClosestPointTo(from);
        const bool isBeside = closest && closest->distanceTo(from) <= kWidestGap;
        for (const AcGePoint3d& crossing : Meetings(probe, *other)) {
            if (crossing.distanceTo(from) <= kTouchTolerance)
                continue;
            meetsOneBeside = meetsOneBeside || isBeside;
            if (!first || crossing.distanceTo(from) < first->distanceTo(from))
                first = crossing;
        }
    }
    return meetsOneBeside ? first : std::nullopt;
}

// A stroke that lies beside the nearest curve all along doubles it, and is no part of a joint.
bool LiesAlong(const AcDbCurve& curve, const LooseEnd& end)
{
    const AcGePoint3d other = end.isStart ? curve.endPoint() : curve.startPoint();
    const auto closest = end.nearest->getClosestPointTo(other);
    return closest && closest->distanceTo(other) <= kWidestSideGap;
}

void Lengthen(AcDbArc& arc, bool atStart)
{
    const double step = kReach / arc.radius();
    if (arc.length() / arc.radius() + step >= kTwoPi)
        return;
    if (atStart)
        arc.setStartAngle(arc.startAngle() - step);
    else
        arc.setEndAngle(arc.endAngle() + step);
}

AcGePoint3d PointAhead(const AcDbCurve& curve, bool atStart)
{
    const CurveChain pieces = curve.pieces();
    if (atStart)
        return curve.startPoint() - pieces.front().derivativeAt(pieces.front().startParam()).normal() * kReach;
    return curve.endPoint() + pieces.back().derivativeAt(pieces.back().endParam()).normal() * kReach;
}

// Whether the line already crosses a curve a little behind the end, as when gap closing has carried it through the
// curve that it stopped short of: the end is then past the joint, and carrying it further would cut a sliver off.
bool RunsOnPastACrossing(const AcDbLine& line, const LooseEnd& end, std::span<const AcDbCurve* const> curves,
                         const NearbyCurves& nearby)
{
    const AcGePoint3d from = end.isStart ? line.startPoint() : line.endPoint();
    for (const auto position : nearby.Near(from, kLongestOvershoot)) {
        if (!curves[position] || position == end.position)
            continue;
        const auto crossings = Meetings(line, *curves[position]);
        if (std::ranges::any_of(crossings,
                                [&](const AcGePoint3d& p) { return p.distanceTo(from) <= kLongestOvershoot; }))
            return true;
    }
    return false;
}

// Whether carrying the end on brings it nearer to the curve that it stops short of. An end beside a stroke that runs
// along it stays where it was drawn, so that the line across to that stroke lies where the stroke ends.
bool NearsIt(const AcDbCurve& curve, const LooseEnd& end)
{
    const AcGePoint3d ahead = PointAhead(curve, end.isStart);
    const auto closest = end.nearest->getClosestPointTo(ahead);
    return closest && closest->distanceTo(ahead) < end.gap - kTouchTolerance;
}

} // namespace

void ReachAcrossGaps(AcDbObjectIdArray& workingCopies)
{
    const std::vector<const AcDbCurve*> curves = CurvesOf(workingCopies);
    // Ends that move by the reach are still found where they were; a line carried further is made known again.
    NearbyCurves nearby(curves, kWidestGap);
    for (const LooseEnd& end : FindLooseEnds(curves, nearby, kWidestGap, false)) {
        const bool isStart = end.isStart;
        const auto curve = OpenForWrite<AcDbCurve>(end.curve);
        if (auto* arc = AcDbArc::cast(curve.get())) {
            Lengthen(*arc, isStart);
        } else if (auto* line = AcDbLine::cast(curve.get())) {
            // Onto a curve beside the end, however shallow the angle, rather than onto a step across to it.
            const auto setEnd = isStart ? &AcDbLine::setStartPoint : &AcDbLine::setEndPoint;
            const AcGePoint3d from = isStart ? line->startPoint() : line->endPoint();
            const auto met = FirstInTheWay(*line, end, curves, nearby);
            if (met && met->distanceTo(from) > kReach && !RunsOnPastACrossing(*line, end, curves, nearby)) {
                (line->*setEnd)(*met);
                nearby.Add(end.position, *line);
            } else if (met || NearsIt(*line, end)) {
                (line->*setEnd)(PointAhead(*line, isStart));
            }
        } else if (curve) {
            const AcGePoint3d end = isStart ? curve->startPoint() : curve->endPoint();
            workingCopies.append(
                CCADUtil::AddToModelSpace(std::make_unique<AcDbLine>(end, PointAhead(*curve, isStart))));
        }
    }
    // A corner is found at both of its ends. The lines added here join nothing behind an end.
    const std::vector<const AcDbCurve*> drawn = CurvesOf(workingCopies);
    const NearbyCurves closeBy(drawn, kWidestSideGap);
    std::vector<AcGePoint3d> bridged;
    for (const LooseEnd& end : FindLooseEnds(drawn, closeBy, kWidestSideGap, true)) {
        const auto* curve = Peek<AcDbCurve>(end.curve);
        const AcGePoint3d from = end.isStart ? curve->startPoint() : curve->endPoint();
        const auto isBridged = [&](const AcGePoint3d& point) { return point.distanceTo(from) <= kTouchTolerance; };
        if (!MeetsNear(from, end) && !LiesAlong(*curve, end) && std::ranges::none_of(bridged, isBridged) &&
            !IsJoinedBehind(from, end, drawn, closeBy)) {
            bridged.push_back(from);
            workingCopies.append(CCADUtil::AddToModelSpace(std::make_unique<AcDbLine>(from, end.closest)));
        }
    }
}
