// Which curves are worth intersecting at all.
#include "platform/geometry/Intersection.h"

#include <algorithm>

namespace {

void ForEachCoveringBox(const CurvePiece& curve, double reach, double size, const auto& take)
{
    constexpr double kMostBoxes = 256;
    const AcDbExtents box = curve.extents();
    // The smaller side of the box: near zero for a level or upright line, whose single box is
    // already tight.
    const double slant = std::min(box.width(), box.height());
    // Written with ! so that a slant that is not a number takes the single box too.
    if (!curve.isLine() || !(slant > 2 * size))
        return take(box.padded(reach));
    // A line from (0, 0) to (100, 40) with size 10 gets 4 boxes of 25 by 10 in place of one of 100
    // by 40.
    const int count = int(std::fmin(slant / size, kMostBoxes));
    const AcGeVector3d step = (curve.endPoint() - curve.startPoint()) / count;
    // The added tolerance makes up for rounding in the inner points.
    for (int i = 0; i < count; ++i)
        take(AcDbExtents(curve.startPoint() + step * i, curve.startPoint() + step * (i + 1))
                 .padded(reach + kTouchTolerance));
}

} // namespace

std::vector<AcDbExtents> CoveringBoxes(const CurvePiece& curve, double reach, double size)
{
    std::vector<AcDbExtents> boxes;
    ForEachCoveringBox(curve, reach, size, [&](const AcDbExtents& box) { boxes.push_back(box); });
    return boxes;
}

double CoveringSize(CurveSpan curves)
{
    // Twice the mean, so that there are at most half as many extra boxes as curves.
    double sum = 0;
    for (const CurvePiece& curve : curves)
        sum += curve.startPoint().distanceTo(curve.endPoint());
    return curves.empty() ? 0 : 2 * sum / double(curves.size());
}

SpatialIndex IndexOfCurves(CurveSpan curves, double reach)
{
    const double size = CoveringSize(curves);
    std::vector<SpatialIndex::Entry> entries;
    entries.reserve(curves.size());
    // All boxes of a curve carry its index as their key.
    for (std::size_t i = 0; i < curves.size(); ++i)
        ForEachCoveringBox(curves[i], reach, size, [&](const AcDbExtents& box) { entries.push_back({i, box}); });
    return SpatialIndex(entries);
}

std::vector<std::pair<int, int>> NearPairs(CurveSpan curves, double reach)
{
    // Half the reach goes to either curve, so two boxes overlap once the gap between them is
    // within the whole reach.
    const auto pairs = IndexOfCurves(curves, reach / 2).overlappingPairs();
    return {pairs.begin(), pairs.end()};
}
