// From the last arc to the first, each is merged into the nearest earlier arc of its circle that it overlaps or
// touches.
#include "cadutil/CurveMerging.h"
#include "platform/database/Arc.h"
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr double kSameCircle = 0.01;
constexpr double kShortestArc = 0.1;
// The last two arcs of a ring close it but for rounding. As one arc they could not be told from an arc of no length.
constexpr double kNarrowestOpening = 0.001;

// Counter-clockwise as seen from above, also for a mirrored arc. The end may exceed 2 pi.
struct Sweep {
    double from, to;

    double size() const { return to - from; }
    Sweep shifted(double angle) const { return {from + angle, to + angle}; }
};

bool IsMirrored(const AcDbArc& arc)
{
    return arc.normal().z < 0;
}

Sweep SweepOf(const AcDbArc& arc)
{
    const double from = NormalizeAngle(IsMirrored(arc) ? kPi - arc.endAngle() : arc.startAngle());
    return {from, from + (arc.endParam() - arc.startParam())};
}

void SetSweep(AcDbArc& arc, const Sweep& sweep)
{
    arc.setStartAngle(NormalizeAngle(IsMirrored(arc) ? kPi - sweep.to : sweep.from));
    arc.setEndAngle(NormalizeAngle(IsMirrored(arc) ? kPi - sweep.from : sweep.to));
}

// An arc off the plane of the drawing has its angles in a plane of its own, which cannot be compared with another's.
const AcDbArc* MergeableArc(const MergeCandidate& curve)
{
    const AcDbArc* arc = curve.isRedundant ? nullptr : AcDbArc::cast(curve.entity);
    return arc && arc->normal().isParallelTo(AcGeVector3d::kZAxis) && arc->length() >= kShortestArc ? arc : nullptr;
}

struct Merge {
    enum Kind { Overlap, ExactJoin, Join, Circle } kind;
    Sweep sweep;
};

std::optional<Merge> FindMerge(const AcDbArc& later, const AcDbArc& earlier, bool makesCircles)
{
    const Sweep b = SweepOf(earlier);
    Sweep a = SweepOf(later);
    if (a.from < b.from)
        a = a.shifted(kTwoPi);
    // Going round from the earlier arc's start. An overlap is a negative gap; one within rounding is none.
    const auto gap = [](double angle) { return std::abs(angle) < 1e-12 ? 0 : angle; };
    const double gapAfter = gap(a.from - b.to), gapBefore = gap(b.from + kTwoPi - a.to);
    const Sweep back = a.shifted(-kTwoPi);
    if (gapAfter <= 0 && gapBefore <= 0)
        return std::nullopt; // together they cover the circle, which no arc can
    if (gapAfter < 0)
        return Merge{Merge::Overlap, {b.from, std::max(a.to, b.to)}};
    if (gapBefore < 0)
        return Merge{Merge::Overlap, {back.from, std::max(back.to, b.to)}};

    // Ends touch within a hundredth of a degree.
    constexpr double kWidestGap = 2;
    const double touching = std::min(kWidestGap / earlier.radius(), kTwoPi / 36000);
    if (std::min(gapAfter, gapBefore) >= touching)
        return std::nullopt;
    if (makesCircles && std::max(gapAfter, gapBefore) < touching)
        return Merge{Merge::Circle, b};
    if (gapAfter < gapBefore)
        return Merge{Merge::Join, {b.from, a.to}};
    return Merge{gapBefore == 0 ? Merge::ExactJoin : Merge::Join, {back.from, b.to}};
}

bool TakesHeavierPen(Merge::Kind kind, CurveHolding holding)
{
    if (holding == CurveHolding::Memory)
        return false;
    return holding == CurveHolding::OpenPointers ? kind == Merge::Overlap : kind != Merge::ExactJoin;
}

bool MergeInto(const AcDbArc& later, MergeCandidate& candidate, CurveHolding holding)
{
    const AcDbArc* earlier = MergeableArc(candidate);
    if (!earlier || later.center().distanceTo(earlier->center()) > kSameCircle ||
        std::abs(later.radius() - earlier->radius()) > kSameCircle)
        return false;
    const bool byPointer = holding == CurveHolding::Memory || holding == CurveHolding::OpenPointers;
    const auto merge = FindMerge(later, *earlier, byPointer);
    if (!merge || (kTwoPi - merge->sweep.size()) * earlier->radius() < kNarrowestOpening)
        return false;
    AcDbArc* arc = byPointer || Writable(&later) ? Writable(earlier) : nullptr;
    if (!arc)
        return false;

    if (merge->kind == Merge::Circle) {
        candidate.circle = std::make_unique<AcDbCircle>(arc->center(), arc->normal(), arc->radius());
        candidate.circle->setPropertiesFrom(*arc);
        return candidate.isRedundant = true;
    }
    if (merge->sweep.size() > SweepOf(*arc).size())
        SetSweep(*arc, merge->sweep);
    if (TakesHeavierPen(merge->kind, holding) && later.lineWeight() > arc->lineWeight()) {
        arc->setLineWeight(later.lineWeight());
        arc->setColor(later.color());
    }
    return true;
}

// Arcs of one circle share this point, and concentric ones do not.
AcDbExtents EastPoint(const AcDbArc& arc)
{
    const AcGePoint3d point = acutPolar(arc.center(), 0, arc.radius());
    return AcDbExtents(point, point).padded(2 * kSameCircle);
}

} // namespace

void MergeArcs(std::span<MergeCandidate> curves, CurveHolding holding)
{
    std::vector<SpatialIndex::Entry> circles;
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (const AcDbArc* arc = MergeableArc(curves[i]))
            circles.push_back({i, EastPoint(*arc)});
    const SpatialIndex index(circles);

    for (const auto& [later, place] : circles | std::views::reverse) {
        const AcDbArc* arc = MergeableArc(curves[later]);
        if (!arc)
            continue;
        const std::vector<SpatialIndex::Key> near = index.query(place);
        for (const std::size_t earlier : near | std::views::reverse) {
            if (earlier < later && MergeInto(*arc, curves[earlier], holding)) {
                curves[later].isRedundant = true;
                break;
            }
        }
    }
}
