// The blunter ways to close an outline: lengthening every curve, and joining two free ends.
#include "cadutil/CADUtil.h"
#include "cadutil/PointCount.h"
#include "platform/database/Arc.h"
#include "platform/database/Ellipse.h"
#include "platform/database/Line.h"

#include <algorithm>

namespace {

// The parameters of an arc or ellipse that is longer by the distance at both ends, or by as much as leaves it open.
std::pair<double, double> LengthenedRange(const CurvePiece& piece, double distance)
{
    constexpr double kSmallestOpening = 1e-3;
    const double from = piece.startParam(), to = piece.endParam();
    if (to - from >= kTwoPi - kSmallestOpening)
        return {from, to};
    // The open remainder of the full turn. Distances are measured along it because equal parameter
    // steps on an ellipse are not equal lengths.
    const CurvePiece rest = piece.part(to, from + kTwoPi);
    const double length = rest.length();
    // Each end may take just under half of the remainder. For a circular arc of radius 1 with an
    // opening of 2 radians, a distance of 5 is cut to 0.9995, which leaves 0.001 open.
    distance = std::min(distance, length / 2 * (1 - kSmallestOpening / (kTwoPi - (to - from))));
    return {from - (rest.endParam() - rest.paramAtDistance(length - distance)),
            to + (rest.paramAtDistance(distance) - rest.startParam())};
}

} // namespace

// The first point seen stands for all later ones that equal it within the default tolerance.
void AddPointCount(CArray<CPointCount>& counts, const AcGePoint3d& point)
{
    const auto known = std::ranges::find_if(counts, [&](const CPointCount& c) { return c.point.isEqualTo(point); });
    if (known != counts.end())
        ++known->count;
    else
        counts.Add({point, 1});
}

void CCADUtil::ExtendCurve(AcDbCurve* curve, int distance)
{
    if (!curve)
        return;
    if (curve->isExactly<AcDbLine>()) {
        AcDbLine& line = *AcDbLine::cast(curve);
        // Computed before either end moves, so both shifts use the original direction: (0,0) to
        // (10,0) with distance 2 becomes (-2,0) to (12,0).
        const AcGeVector3d outwards = (line.endPoint() - line.startPoint()).normal() * distance;
        line.setStartPoint(line.startPoint() - outwards);
        line.setEndPoint(line.endPoint() + outwards);
        return;
    }
    const CurveChain pieces = curve->pieces();
    if (pieces.empty() || curve->isClosed())
        return;
    if (curve->isExactly<AcDbArc>()) {
        const auto [from, to] = LengthenedRange(pieces.front(), distance);
        // The lengthened start can fall below zero: at radius 10, a start of 0 and a distance of 5
        // give -0.5.
        AcDbArc::cast(curve)->setStartAngle(NormalizeAngle(from));
        AcDbArc::cast(curve)->setEndAngle(NormalizeAngle(to));
    } else if (curve->isExactly<AcDbEllipse>()) {
        const auto [from, to] = LengthenedRange(pieces.front(), distance);
        AcDbEllipse::cast(curve)->setStartParam(from);
        AcDbEllipse::cast(curve)->setEndParam(to);
    }
}

void CCADUtil::ConnectCurve(EntityPointers& curves)
{
    constexpr double kSharedEnd = 0.1;
    CArray<CPointCount> ends;
    for (const AcDbEntity* entity : curves) {
        if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
            AddPointCount(ends, curve->startPoint());
            AddPointCount(ends, curve->endPoint());
        }
    }
    // An end counted more than once is shared by curves and so is not free.
    std::erase_if(ends, [](const CPointCount& end) { return end.count > 1; });
    AcGePoint3dArray free;
    // An end within kSharedEnd of an earlier one in the list is passed over, so a tiny gap yields
    // one point and not two.
    for (auto end = ends.begin(); end != ends.end(); ++end)
        if (std::none_of(ends.begin(), end,
                         [&](const CPointCount& c) { return c.point.distanceTo(end->point) < kSharedEnd; }))
            free.append(end->point);
    if (free.length() != 2)
        return;

    auto line = std::make_unique<AcDbLine>(free[0], free[1]);
    line->setColorIndex(AcCmColor::kRed);
    // The line stays open after this call. If adding fails, the unique_ptr still owns it and frees
    // it; on success ownership is given up by the release below.
    if (AddToModelSpace(line.get(), 0).isNull())
        return;
    line->downgradeOpen();
    curves.append(line.release());
}
