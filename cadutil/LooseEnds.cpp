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
// Anything shorter is a slip of the mouse, with no direction worth following.
constexpr double kShortestCurve = 10;

struct LooseEnd {
    AcDbObjectId curve;
    bool isStart;
};

std::vector<LooseEnd> FindLooseEnds(const AcDbObjectIdArray& ids)
{
    std::vector<const AcDbCurve*> curves;
    for (const AcDbObjectId id : ids) {
        const auto* curve = Peek<AcDbCurve>(id);
        if (curve && curve->length() > kShortestCurve)
            curves.push_back(curve);
    }
    const NearbyCurves nearby(curves, kWidestGap);
    const auto isLoose = [&](const AcDbCurve* owner, const AcGePoint3d& end) {
        double gap = 2 * kWidestGap;
        for (const auto position : nearby.Near(end)) {
            if (curves[position] == owner)
                continue;
            if (const auto closest = curves[position]->getClosestPointTo(end))
                gap = std::min(gap, closest->distanceTo(end));
            if (gap <= kTouchTolerance)
                return false;
        }
        return gap <= kWidestGap;
    };

    std::vector<LooseEnd> ends;
    for (const AcDbCurve* curve : curves)
        for (const bool isStart : {true, false})
            if (!curve->isClosed() && isLoose(curve, isStart ? curve->startPoint() : curve->endPoint()))
                ends.push_back({curve->objectId(), isStart});
    return ends;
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
    for (const auto [id, isStart] : FindLooseEnds(workingCopies)) {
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
}
