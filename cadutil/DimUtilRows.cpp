// CDimUtil: one row of dimensions, and the points that it runs through.
#include "cadutil/DimUtil.h"

#include "base/PartitionSort.h"
#include "cadutil/CADUtil.h"
#include "platform/database/LinearDimension.h"

namespace {

constexpr double kSamePlace = 0.5;

} // namespace

AcDbObjectIdArray CDimUtil::DrawDist(const AcGePoint3dArray& points, int side, double offset, AcDbObjectId style)
{
    AcDbObjectIdArray dimensions;
    if (side < kLeft || side > kTop)
        return dimensions;

    const double rotation = side == kLeft || side == kRight ? kHalfPi : 0;
    const AcGeVector3d shift = Outwards(static_cast<Side>(side)) * offset;
    for (int i = 1; i < points.length(); ++i) {
        const AcGePoint3d &from = points[i - 1], &to = points[i];
        dimensions.append(CCADUtil::AddToModelSpace(
            std::make_unique<AcDbRotatedDimension>(rotation, from, to, MidPoint(from, to) + shift, style)));
    }
    return dimensions;
}

AcGeVector3d CDimUtil::Outwards(Side side)
{
    constexpr AcGeVector3d kDirections[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    return kDirections[side];
}

AcGePoint3dArray CDimUtil::ProjectOntoSide(AcGePoint3dArray points, const AcDbExtents& extents, Side side)
{
    const AcGePoint3d& corner = side == kLeft || side == kBottom ? extents.minPoint() : extents.maxPoint();
    if (side == kLeft || side == kRight)
        SetPtArrX(points, corner.x);
    else
        SetPtArrY(points, corner.y);
    // A facade has thousands of ends on each joint, and equal points are the quicksort's worst case.
    std::ranges::sort(points, {}, [](const AcGePoint3d& point) { return std::pair(point.x, point.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    DeleteSamePt(points);
    return points;
}

void CDimUtil::SetPtArrX(AcGePoint3dArray& points, double x)
{
    for (AcGePoint3d& point : points)
        point = {x, point.y, 0};
}

void CDimUtil::SetPtArrY(AcGePoint3dArray& points, double y)
{
    for (AcGePoint3d& point : points)
        point = {point.x, y, 0};
}

void CDimUtil::SortPtArr(AcGePoint3dArray& points, int first, int last)
{
    PartitionSort(points, first, last, [](const AcGePoint3d& point, const AcGePoint3d& pivot) {
        return point.x < pivot.x || point.y < pivot.y;
    });
}

void CDimUtil::DeleteSamePt(AcGePoint3dArray& points)
{
    SortPtArr(points, 0, points.length() - 1);
    AcGePoint3dArray kept;
    for (int i = 0; i < points.length(); ++i)
        if (i == 0 || points[i].distanceTo(points[i - 1]) >= kSamePlace)
            kept.append(points[i]);
    points = std::move(kept);
}
