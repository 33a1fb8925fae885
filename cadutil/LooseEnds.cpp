#include "cadutil/LooseEnds.h"

#include "cadutil/CADUtil.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"

#include <algorithm>
#include <vector>

namespace {

// Two ends that each stop 3 mm short of a square corner are this far apart.
constexpr double kWidestGap = 4.25;
constexpr double kReach = 3.5;
// Two strokes of one joint lie no further apart.
constexpr double kWidestSideGap = 3;
// A piece of 5 mm can mend a joint. Anything shorter is a slip of the mouse, with no direction worth following.
constexpr double kShortestCurve = 4;

struct LooseEnd {
    AcDbObjectId curve;
    bool isStart;
    double gap;
    const AcDbCurve* nearest;
    AcGePoint3d closest;                  // on the nearest curve
    std::vector<const AcDbCurve*> corner; // the owner, and the curves that end where it does
};

bool EndsAt(const AcDbCurve& curve, const AcGePoint3d& point)
{
    return !curve.isClosed() && (curve.startPoint().distanceTo(point) <= kTouchTolerance ||
                                 curve.endPoint().distanceTo(point) <= kTouchTolerance);
}

// Every curve may be the one that an end comes close to. An end that other curves only meet with their ends is a
// corner; with `cornersToo` it is as loose as one that touches nothing, if another curve is close.
std::vector<LooseEnd> FindLooseEnds(const AcDbObjectIdArray& ids, double widestGap, bool cornersToo)
{
    std::vector<const AcDbCurve*> curves;
    for (const AcDbObjectId id : ids)
        curves.push_back(Peek<AcDbCurve>(id));
    const NearbyCurves nearby(curves, widestGap);
    const auto looseEnd = [&](const AcDbCurve* owner, bool isStart) -> std::optional<LooseEnd> {
        const AcGePoint3d end = isStart ? owner->startPoint() : owner->endPoint();
        LooseEnd loose{owner->objectId(), isStart, 2 * widestGap, nullptr, end, {owner}};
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
    for (const AcDbCurve* curve : curves)
        if (curve && curve->length() > kShortestCurve && !curve->isClosed())
            for (const bool isStart : {true, false})
                if (const auto loose = looseEnd(curve, isStart))
                    ends.push_back(*loose);
    return ends;
}

// Whether the nearest curve is met near the end, as by a curve that has been carried through it.
bool MeetsNear(const AcGePoint3d& point, const LooseEnd& end)
{
    return std::ranges::any_of(end.corner, [&](const AcDbCurve* curve) {
        const auto crossings = curve->intersectWith(*end.nearest).value_or(AcGePoint3dArray());
        return std::ranges::any_of(crossings,
                                   [&](const AcGePoint3d& p) { return p.distanceTo(point) < 2 * kWidestGap; });
    });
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

} // namespace

void ReachAcrossGaps(AcDbObjectIdArray& workingCopies)
{
    for (const auto& [id, isStart, gap, nearest, closest, corner] : FindLooseEnds(workingCopies, kWidestGap, false)) {
        const auto curve = OpenForWrite<AcDbCurve>(id);
        if (auto* arc = AcDbArc::cast(curve.get())) {
            Lengthen(*arc, isStart);
        } else if (auto* line = AcDbLine::cast(curve.get())) {
            (line->*(isStart ? &AcDbLine::setStartPoint : &AcDbLine::setEndPoint))(PointAhead(*line, isStart));
        } else if (curve) {
            const AcGePoint3d end = isStart ? curve->startPoint() : curve->endPoint();
            workingCopies.append(
                CCADUtil::AddToModelSpace(std::make_unique<AcDbLine>(end, PointAhead(*curve, isStart))));
        }
    }
    // A corner is found at both of its ends.
    std::vector<AcGePoint3d> bridged;
    for (const LooseEnd& end : FindLooseEnds(workingCopies, kWidestSideGap, true)) {
        const auto* curve = Peek<AcDbCurve>(end.curve);
        const AcGePoint3d from = end.isStart ? curve->startPoint() : curve->endPoint();
        const auto isBridged = [&](const AcGePoint3d& point) { return point.distanceTo(from) <= kTouchTolerance; };
        if (!MeetsNear(from, end) && !LiesAlong(*curve, end) && std::ranges::none_of(bridged, isBridged)) {
            bridged.push_back(from);
            workingCopies.append(CCADUtil::AddToModelSpace(std::make_unique<AcDbLine>(from, end.closest)));
        }
    }
}
