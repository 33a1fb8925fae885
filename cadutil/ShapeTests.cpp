// CCADUtil: yes-or-no questions about points, curves, regions and dimensions.
#include "cadutil/CADUtil.h"
#include "cadutil/CurveProbes.h"

#include "base/Rounding.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/Region.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// PointInRect lets a point lie less than this outside a side.
constexpr double kBoxTolerance = 1e-5;
// IsOverlapReg allows this much between corners of the boxes and between centroids.
constexpr double kSameOutline = 1;
constexpr double kAnchorTolerance = 0.1;
constexpr double kAxisTolerance = 0.01; // radians

// What a dimension measures. Kinds other than the two linear ones count as level and at the origin.
struct Span {
    AcGePoint3d first, second;
    double angle = 0;
};

// A rotated dimension carries its own direction, which need not be that of the line through its
// two points. An aligned one has its direction computed from them.
Span SpanOf(const AcDbDimension& dimension)
{
    if (const auto* rotated = AcDbRotatedDimension::cast(&dimension))
        return {rotated->xLine1Point(), rotated->xLine2Point(), NormalizeAngle(rotated->rotation())};
    if (const auto* aligned = AcDbAlignedDimension::cast(&dimension))
        return {aligned->xLine1Point(), aligned->xLine2Point(),
                acutAngle(aligned->xLine1Point(), aligned->xLine2Point())};
    return {};
}

} // namespace

// Adds up the triangles that the first corner forms with each later side, positive when they turn
// counterclockwise. For (0,0), (2,0), (2,1), (0,1) the products are 2 and 2, so the area is 2.
// Fewer than three points give 0.
double SignedArea(const AcGePoint3dArray& polygon)
{
    // Measured from the first corner, so that survey coordinates do not drown the result.
    double twice = 0;
    for (int i = 2; i < polygon.length(); ++i)
        twice += To2d(polygon[i - 1] - polygon[0]).crossProduct(To2d(polygon[i] - polygon[0]));
    return twice / 2;
}

// Two opposite corners settle it, as both boxes are square to the axes. Height is ignored, and
// equal boxes include each other.
int CCADUtil::ExtInclude(const AcDbExtents& inner, const AcDbExtents& outer)
{
    return PointInRect(inner.minPoint(), outer.minPoint(), outer.maxPoint()) &&
           PointInRect(inner.maxPoint(), outer.minPoint(), outer.maxPoint());
}

// The smallest of the distances to the four sides decides, negative when the point is outside.
// With the right side at 10, x = 10.000005 gives -0.000005 and still counts as inside. The corners
// must come in the order named, since swapped ones make the distances negative.
int CCADUtil::PointInRect(const AcGePoint3d& point, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight)
{
    return std::min({point.x - lowerLeft.x, upperRight.x - point.x, point.y - lowerLeft.y, upperRight.y - point.y}) >
           -kBoxTolerance;
}

int CCADUtil::PointInRectIncludeEdge(const AcGePoint3d& point, const AcGePoint3d& corner, const AcGePoint3d& opposite)
{
    return AcDbExtents(corner, opposite).contains(point);
}

int CCADUtil::PointInBrep(const AcDbRegion* region, const AcGePoint3d& point)
{
    return region && region->contains(point);
}

// Judges by sample points, not by the whole curve. A probe that yields no point counts as outside.
int CCADUtil::IsCurveInReg(const AcDbCurve* curve, const AcDbRegion* region)
{
    if (!curve || !region)
        return 0;
    return std::ranges::all_of(ProbeParameters(*curve), [&](double parameter) {
        const auto probe = curve->getPointAtParam(parameter);
        return probe && region->contains(*probe);
    });
}

// Asks whether two regions nearly coincide, by their boxes and centroids. A partial overlap whose
// outlines lie further apart than the tolerance gives 0, and so does a region that is null or has
// no area properties.
int CCADUtil::IsOverlapReg(const AcDbRegion* a, const AcDbRegion* b)
{
    const auto first = a ? a->getAreaProp() : std::nullopt;
    const auto second = b ? b->getAreaProp() : std::nullopt;
    return first && second && first->extentsLow.isEqualTo(second->extentsLow, kSameOutline) &&
           first->extentsHigh.isEqualTo(second->extentsHigh, kSameOutline) &&
           first->centroid.isEqualTo(second->centroid, kSameOutline);
}

// A null region passes here, while the other tests in this class that check for null answer 0.
int CCADUtil::IsAllLineEdge(const AcDbRegion* region)
{
    return !region || std::ranges::all_of(region->explode(), &AcDbEntity::isExactly<AcDbLine>);
}

int CCADUtil::IsAntiClockWise(const AcGePoint3dArray& points)
{
    return SignedArea(points) > 0;
}

// The angles have to lie a whole turn apart, as 0 and 2π do. Equal angles differ by 0 and do not
// count.
int CCADUtil::IsCircle(const AcDbArc* arc)
{
    return arc && IsNear(std::fabs(arc->startAngle() - arc->endAngle()), kTwoPi, 1e-4);
}

// True for a slanted line of some length: a run of (10, 3) passes, while (10, 0.005) is as good as
// level and fails.
int CCADUtil::IsEvenLine(const AcDbLine* line)
{
    if (!line)
        return 0;
    const AcGeVector3d run = line->endPoint() - line->startPoint();
    // Given a list, minmax returns values. Its form with two arguments returns references, which
    // would dangle with these temporaries.
    const auto [shorter, longer] = std::minmax({std::fabs(run.x), std::fabs(run.y)});
    return longer > 0.5 && shorter > 0.01;
}

// The remainder folds the difference into a quarter turn either way, so opposite directions count
// as parallel. Directions of 179 and 1 degrees differ by 178, which folds to -2, so they are 2
// degrees apart.
int CCADUtil::IsLineSimilarParallel(const AcDbLine* a, const AcDbLine* b, double toleranceDegrees)
{
    if (!a || !b)
        return 0;
    const double between = acutAngle(a->startPoint(), a->endPoint()) - acutAngle(b->startPoint(), b->endPoint());
    return ToDegrees(std::fabs(std::remainder(between, kPi))) < toleranceDegrees;
}

// Both ends of the dimension must find a point, though not necessarily different ones. An exact
// hit is tried first, then the one coordinate that the dimension measures. A level one from
// (0,-20) to (100,-20) thus fits the points (0,0) and (100,50), as x agrees at both ends. A
// slanted one that gets past the first test is accepted.
int CCADUtil::DimContains(const AcGePoint3dArray& points, const AcDbDimension* dimension)
{
    if (!dimension)
        return 0;
    const Span span = SpanOf(*dimension);
    const auto bothEnds = [&](auto matches) {
        return std::ranges::all_of(std::array{span.first, span.second}, [&](const AcGePoint3d& end) {
            return std::ranges::any_of(points, [&](const AcGePoint3d& point) { return matches(point, end); });
        });
    };
    if (bothEnds([](const auto& point, const auto& end) { return point.isEqualTo(end, kAnchorTolerance); }))
        return 1;
    // Half turns drop out, so 180 degrees is level and 270 degrees comes to a quarter turn, which
    // is upright.
    const double offLevel = std::fabs(std::remainder(span.angle, kPi));
    if (offLevel < kAxisTolerance)
        return bothEnds([](const auto& point, const auto& end) { return IsNear(point.x, end.x, kAnchorTolerance); });
    if (IsNear(offLevel, kHalfPi, kAxisTolerance))
        return bothEnds([](const auto& point, const auto& end) { return IsNear(point.y, end.y, kAnchorTolerance); });
    return 1;
}
