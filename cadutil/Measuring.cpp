// CCADUtil: extents, centres, lengths and points along curves.
#include "cadutil/CADUtil.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Curve.h"
#include "platform/database/EntityParts.h"
#include "platform/database/MText.h"
#include "platform/database/RadialDimension.h"
#include "platform/database/Region.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleStep = 10;
// A curve of more than a kilometre is no stone; it gets longer steps instead of all the memory.
constexpr double kMostSamples = 100'000;
// X values closer than this count as one column in GetMinPoint, which then lets y decide.
constexpr double kSameX = 1e-4;
constexpr double kFarRadius = 4000;
// Blocks can contain themselves, directly or not.
constexpr int kMostNestedReferences = 10'000;
// The depth limit stops a chain of nested blocks, but blocks that each hold several references
// still multiply at every level. The budget above bounds their total.
constexpr int kDeepestReference = 32;

AcDbExtents ExtentsOf(const AcDbEntity& entity)
{
    return entity.getGeomExtents().value_or(AcDbExtents());
}

// Unites the extents of the pieces that the reference explodes into, and goes down into nested
// references by calling itself. The budget is passed by reference, so the whole tree of references
// draws on one count; once it or the depth runs out, a reference answers with its own extents.
AcDbExtents ShownExtents(const AcDbEntity& reference, bool skipFarRadii, int depth, int& budget)
{
    const AcDbExtents own = ExtentsOf(reference);
    if (depth > kDeepestReference || --budget < 0)
        return own;
    AcDbExtents shown;
    for (const auto& piece : reference.explode()) {
        // Nested references get false here, so far radii are left out only among the direct pieces
        // of the outermost reference.
        const AcDbExtents extents =
            piece->isExactly<AcDbBlockReference>() ? ShownExtents(*piece, false, depth + 1, budget) : ExtentsOf(*piece);
        // The test looks at the pieces gathered so far, so the order of explosion matters: a
        // radial dimension that comes first is counted. With the others starting at x = 0, one
        // whose right edge is at 4500 is left out, and one at 3900 stays.
        const bool isFarRadius = piece->isExactly<AcDbRadialDimension>() && !shown.isEmpty() &&
                                 std::fabs(extents.maxPoint().x - shown.minPoint().x) > kFarRadius;
        if (!(skipFarRadii && isFarRadius))
            shown.addExt(extents);
    }
    // The pieces may only tighten the box. If none had extents, or they stick out further than the
    // reference's own box in width or height, its own box is returned.
    return shown.isEmpty() || shown.width() > own.width() || shown.height() > own.height() ? own : shown;
}

} // namespace

int CCADUtil::GetGeomExtent(const AcDbEntity* entity, AcDbExtents& extents)
{
    const auto own = entity ? entity->getGeomExtents() : std::nullopt;
    // On failure the caller's extents keep their old value, and the result is 0.
    extents = own.value_or(extents);
    return own.has_value();
}

int CCADUtil::GetGeomExtent(AcDbObjectId id, AcDbExtents& extents)
{
    return GetGeomExtent(Peek<AcDbEntity>(id), extents);
}

AcDbExtents CCADUtil::GetGeomExtents(const EntityList& entities)
{
    return ExtentsOfAll(entities).value_or(AcDbExtents());
}

AcDbExtents CCADUtil::GetGeomExtents(const EntityPointers& entities)
{
    return ExtentsOfAll(entities).value_or(AcDbExtents());
}

AcDbExtents CCADUtil::GetGeomExtents(const AcDbObjectIdArray& ids)
{
    AcDbExtents all;
    for (const AcDbObjectId id : ids)
        if (const auto* entity = Peek<AcDbEntity>(id))
            all.addExt(ExtentsOf(*entity));
    return all;
}

AcDbExtents CCADUtil::GetGeomExtents(const SelectionSet& selection)
{
    return GetGeomExtents(selection.ids());
}

// Returns 1 for any reference that is not null, even if its extents turn out empty. A null one
// leaves the caller's extents alone.
int CCADUtil::GetBlkRefGeomExtent(const AcDbBlockReference* reference, AcDbExtents& extents, int skipFarRadii)
{
    int budget = kMostNestedReferences;
    if (reference)
        extents = ShownExtents(*reference, skipFarRadii, 0, budget);
    return reference != nullptr;
}

AcGePoint3d CCADUtil::GetCenterPoint(const AcDbRegion* region)
{
    // Without area properties the middle of the extents stands in for the centroid. For a null
    // region GetEntMidPt fails as well, and the default point is returned.
    if (const auto properties = region ? region->getAreaProp() : std::nullopt)
        return To3d(properties->centroid);
    AcGePoint3d middle;
    GetEntMidPt(region, middle);
    return middle;
}

AcGePoint3d CCADUtil::GetMinPoint(const AcGePoint3d& p, const AcGePoint3d& q)
{
    // The point further left wins, or the lower one if both share an x. For p = (5, 2) and q =
    // (5.00005, 1) the x values differ by less than 1e-4, so y decides and q is returned.
    return (std::fabs(q.x - p.x) < kSameX ? p.y > q.y : p.x > q.x) ? q : p;
}

AcGePoint3d CCADUtil::GetMinPoint(const AcDbRegion* region)
{
    std::optional<AcGePoint3d> lowest;
    // Compares only the ends of the edges, not points between them. The first end is compared with
    // itself to get started; a region without curves yields the default point.
    for (const auto& edge : region ? region->explode() : EntityList())
        if (const auto* curve = AcDbCurve::cast(edge.get()))
            for (const AcGePoint3d& end : {curve->startPoint(), curve->endPoint()})
                lowest = GetMinPoint(lowest.value_or(end), end);
    return lowest.value_or(AcGePoint3d());
}

void CCADUtil::GetMinMaxPt(const AcGePoint2dArray& points, AcGePoint2d& min, AcGePoint2d& max)
{
    AcDbExtents extents;
    for (const AcGePoint2d& point : points)
        extents.addPoint(To3d(point));
    // Without points, min and max stay as the caller set them.
    if (!points.isEmpty()) {
        min = To2d(extents.minPoint());
        max = To2d(extents.maxPoint());
    }
}

double CCADUtil::GetCurveLen(const AcDbCurve* curve)
{
    return curve ? curve->length() : 0;
}

void CCADUtil::GetCurvePoints(const AcDbCurve* curve, AcGePoint3dArray& points)
{
    points.clear();
    if (!curve)
        return;
    const double length = curve->length();
    // A short curve is cut into ten steps, so that it still gets points between its ends: a length
    // of 7 gives steps of 0.7. At a length of 2,000,000 the step grows to 20, which holds the
    // count to 100,000.
    const double step = length < kSampleStep ? length / 10 : std::max(kSampleStep, length / kMostSamples);
    points.append(curve->startPoint());
    // The factor just below 1 keeps rounding from putting a sample on the end, which is appended
    // separately. A length of 30 gives samples at 10 and 20, then the end.
    for (int i = 1; step > 0 && i * step < length * (1 - 1e-12); ++i)
        if (const auto point = curve->getPointAtDist(i * step))
            points.append(*point);
    points.append(curve->endPoint());
}

int CCADUtil::GetEntMidPt(const AcDbEntity* entity, AcGePoint3d& middle)
{
    // For MText the middle is that of the first run it explodes into, not of the whole text. Text
    // that yields no runs fails with 0.
    if (entity && entity->isExactly<AcDbMText>()) {
        const EntityList runs = entity->explode();
        return !runs.empty() && GetEntMidPt(runs.front().get(), middle);
    }
    AcDbExtents extents;
    if (!GetGeomExtent(entity, extents))
        return 0;
    // The detour through 2D drops the z of the centre.
    middle = To3d(To2d(extents.center()));
    return 1;
}

int CCADUtil::GetEntMidPt(AcDbObjectId id, AcGePoint3d& middle)
{
    return GetEntMidPt(Peek<AcDbEntity>(id), middle);
}
