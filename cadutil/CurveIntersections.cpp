#include "cadutil/CurveIntersections.h"

#include "base/PartitionSort.h"
#include "cadutil/CADUtil.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Arc.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace {

constexpr double kSharedEnd = 0.01;

double ParameterOn(const AcDbEntity* entity, const AcGePoint3d& point)
{
    const AcDbCurve* curve = AcDbCurve::cast(entity);
    return curve ? curve->getParamAtPoint(point).value_or(0) : 0;
}

std::optional<AcGePoint3d> SharedEnd(const AcDbCurve& curve, const AcDbCurve& other)
{
    for (const AcGePoint3d& end : {curve.startPoint(), curve.endPoint()})
        if (end.distanceTo(other.startPoint()) < kSharedEnd || end.distanceTo(other.endPoint()) < kSharedEnd)
            return end;
    return std::nullopt;
}

// Those that lie no closer than 0.5 to one kept before.
AcGePoint3dArray Thinned(const AcGePoint3dArray& points)
{
    constexpr double kSamePoint = 0.5;
    std::vector<SpatialIndex::Entry> entries;
    entries.reserve(points.size());
    for (const AcGePoint3d& point : points)
        entries.push_back({entries.size(), {point, point}});
    const SpatialIndex index(entries);
    std::vector<bool> isRepeat(points.size());
    AcGePoint3dArray kept;
    for (const auto& [i, place] : entries) {
        if (isRepeat[i])
            continue;
        kept.append(place.minPoint());
        for (const std::size_t j : index.query(place.padded(kSamePoint)))
            if (entries[j].box.minPoint().distanceTo(kept.back()) < kSamePoint)
                isRepeat[j] = true;
    }
    return kept;
}

} // namespace

int GetIntersectPoints(const AcDbEntity* first, const AcDbEntity* second, AcGePoint3dArray& points)
{
    auto found = first && second ? first->intersectWith(*second) : std::nullopt;
    points = std::move(found).value_or(AcGePoint3dArray());
    return !points.empty();
}

int GetCurveIntersectPoints(AcDbObjectId first, AcDbObjectId second, AcGePoint3dArray& points)
{
    return GetIntersectPoints(OpenForRead<AcDbCurve>(first).get(), OpenForRead<AcDbCurve>(second).get(), points);
}

void GetIntersectDistPoints(const AcDbEntity* first, const AcDbEntity* second, CurveDistPoints& onSecond,
                            CurveDistPoints& onFirst)
{
    AcGePoint3dArray points;
    GetIntersectPoints(first, second, points);
    for (const AcGePoint3d& point : points) {
        onFirst.Add({ParameterOn(first, point), point});
        onSecond.Add({ParameterOn(second, point), point});
    }
}

void GetCurveIntersectDistPoints(AcDbObjectId first, AcDbObjectId second, CurveDistPoints& onSecond,
                                 CurveDistPoints& onFirst)
{
    GetIntersectDistPoints(OpenForRead<AcDbCurve>(first).get(), OpenForRead<AcDbCurve>(second).get(), onSecond,
                           onFirst);
}

void SortCurveDistPoints(CurveDistPoints& points)
{
    PartitionSort(points, [](const CCurveDistPoint& a, const CCurveDistPoint& b) { return a.parameter < b.parameter; });
}

AcGePoint3dArray CCADUtil::GetCurvesInstrectPts(const AcDbObjectIdArray& ids, int unique, int endsAndCentres)
{
    std::vector<const AcDbCurve*> curves;
    for (const AcDbObjectId id : ids)
        if (const AcDbCurve* curve = Peek<AcDbCurve>(id))
            curves.push_back(curve);
    const NearbyCurves nearby(curves, kSharedEnd);

    AcGePoint3dArray points, crossings;
    // All the curves at a corner report it. Dropping the repeats that come close together spares most of the thinning.
    const auto collect = [&](const AcGePoint3d& point) {
        constexpr int kRecent = 8;
        if (!unique || std::ranges::count(points | std::views::reverse | std::views::take(kRecent), point) == 0)
            points.append(point);
    };
    for (const AcDbCurve* curve : curves) {
        const bool hasCentre = endsAndCentres && (curve->isExactly<AcDbCircle>() || curve->isExactly<AcDbArc>());
        std::vector<SpatialIndex::Key> partners = nearby.Near(*curve);
        if (hasCentre) {
            // A centre comes once for every partner, near or not; of unique points only the first can count.
            const std::size_t always = unique ? std::min<std::size_t>(2, curves.size()) : curves.size();
            partners.erase(partners.begin(), std::ranges::lower_bound(partners, always));
            partners.insert(partners.begin(), always, 0);
            std::iota(partners.begin(), partners.begin() + std::ptrdiff_t(always), 0);
        }
        for (const std::size_t j : partners) {
            if (curves[j] == curve)
                continue;
            GetIntersectPoints(curves[j], curve, crossings);
            std::ranges::for_each(crossings, collect);
            if (const auto end = endsAndCentres ? SharedEnd(*curves[j], *curve) : std::nullopt)
                collect(*end);
            if (hasCentre)
                collect(AcDbCircularCurve::cast(curve)->center());
        }
    }
    return unique ? Thinned(points) : points;
}
