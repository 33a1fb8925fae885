// Hand-drawn joints often stop short. A line probes 12 mm ahead, but snaps only within 5; an arc that ends a hair away
// from the end of its neighbour is made to cross it.
#include "cadutil/CADUtil.h"
#include "cadutil/CurveIntersections.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace {

constexpr double kShortestCurve = 10;
constexpr double kWidestGap = 10;
constexpr double kAlreadyMeets = 0.1;
constexpr double kLineProbe = 12;
constexpr double kSnapRadius = 5;
constexpr double kLongestBridge = 1;
constexpr double kArcContact = 0.01;
constexpr double kArcStep = 1.25;
constexpr double kLineNudge = 1;
constexpr double kTouchingEnd = 0.001;

enum class End { Start, Finish };
constexpr End kEnds[] = {End::Start, End::Finish};

// A curve, and where its ends were when this was made.
struct Ends {
    explicit Ends(AcDbCurve& of) : curve(of), start(of.startPoint()), finish(of.endPoint()) {}

    const AcGePoint3d& At(End end) const { return end == End::Start ? start : finish; }
    bool IsLine() const { return curve.isExactly<AcDbLine>(); }
    // These two are for lines.
    void Move(End end, const AcGePoint3d& point) const
    {
        auto& line = static_cast<AcDbLine&>(curve);
        end == End::Start ? line.setStartPoint(point) : line.setEndPoint(point);
    }
    void PushOut(End end, double distance) const
    {
        Move(end, At(end) + (end == End::Start ? start - finish : finish - start).normal() * distance);
    }

    AcDbCurve& curve;
    AcGePoint3d start, finish;
};

AcGePoint3dArray Crossings(const AcDbCurve& a, const AcDbCurve& b)
{
    AcGePoint3dArray points;
    GetIntersectPoints(&a, &b, points);
    return points;
}

// Calls treat(a, b) on the curves of the set that are longer than `shortest`, in the order of two nested loops, but
// only for pairs where an end of one comes within `reach` of the other, as they are at the time. It may move the ends
// of both, and so change their lengths: a curve's length counts as it is when its turn comes, as first or second. The
// index hears of a curve again only once an end has moved further than `wander`.
void ForNearPairs(const SelectionSet& selection, double shortest, double reach, double wander, const auto& treat)
{
    std::vector<Opened<AcDbCurve>> opened;
    std::vector<const AcDbCurve*> curves;
    for (const AcDbObjectId id : selection) {
        if (auto curve = OpenForWrite<AcDbCurve>(id); curve && curve->length() > shortest) {
            curves.push_back(curve.get());
            opened.push_back(std::move(curve));
        }
    }
    // A pair by itself is tried as it is, which is what the tests compare the pruning with.
    const bool prunes = curves.size() > 2;
    CurvesNearEnds nearby(prunes ? curves : decltype(curves)(), reach, wander);
    std::vector<SpatialIndex::Key> all(curves.size());
    std::iota(all.begin(), all.end(), 0);
    using Place = std::pair<AcGePoint3d, AcGePoint3d>;
    const auto placeOf = [&](std::size_t i) { return Place(curves[i]->startPoint(), curves[i]->endPoint()); };
    std::vector<Place> indexed;
    for (std::size_t i = 0; i < curves.size(); ++i)
        indexed.push_back(placeOf(i));
    const auto hasWandered = [&](std::size_t i, const Place& was) {
        return !placeOf(i).first.isEqualTo(was.first, wander) || !placeOf(i).second.isEqualTo(was.second, wander);
    };

    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i]->length() <= shortest)
            continue;
        Place searched = placeOf(i);
        std::vector<SpatialIndex::Key> near = prunes ? nearby.Near(*curves[i]) : all;
        for (auto next = std::ranges::upper_bound(near, i); next != near.end();) {
            const std::size_t j = *next;
            if (curves[j]->length() > shortest)
                treat(*opened[i], *opened[j]);
            if (prunes && hasWandered(j, indexed[j])) {
                nearby.Move(j, *curves[j]);
                indexed[j] = placeOf(j);
            }
            if (prunes && hasWandered(i, searched)) {
                searched = placeOf(i);
                near = nearby.Near(*curves[i]);
            }
            next = std::ranges::upper_bound(near, j);
        }
    }
}

class GapCloser {
public:
    explicit GapCloser(bool drawsNotices) : m_drawsNotices(drawsNotices) {}

    void Treat(AcDbCurve& first, AcDbCurve& second)
    {
        const Ends a(first), b(second);
        if (a.IsLine() && b.IsLine() && !Crossings(first, second).empty())
            return;
        CloseGap(a, b, true);
        CloseGap(b, a, false);
    }

    int snapped = 0;
    AcDbObjectIdArray bridges;

private:
    // At one end at most: the start, if that has a gap.
    void CloseGap(const Ends& own, const Ends& other, bool mayBridge)
    {
        if (!own.IsLine() && !own.curve.isExactly<AcDbArc>())
            return;
        for (const End end : kEnds) {
            const AcGePoint3d& point = own.At(end);
            const auto touched =
                std::ranges::find_if(kEnds, [&](End e) { return point.distanceTo(other.At(e)) < kArcContact; });
            if (!own.IsLine() && touched == std::end(kEnds))
                continue;
            const double gap = other.curve.getClosestPointTo(point).value_or(point).distanceTo(point);
            if (!(gap > kTouchTolerance && gap < kWidestGap))
                continue;
            const auto isAtEnd = [&](const AcGePoint3d& crossing) {
                return crossing.distanceTo(point) < kAlreadyMeets;
            };
            if (std::ranges::any_of(Crossings(own.curve, other.curve), isAtEnd))
                return;
            return own.IsLine() ? Probe(own, end, other, mayBridge) : LengthenArc(own, end, other, *touched);
        }
    }

    void Probe(const Ends& line, End end, const Ends& other, bool mayBridge)
    {
        const AcGePoint3d& point = line.At(end);
        line.PushOut(end, kLineProbe);
        const AcGePoint3dArray crossings = Crossings(line.curve, other.curve);
        if (crossings.empty()) {
            line.Move(end, point);
            if (mayBridge)
                Bridge(point, other);
        }
        for (const AcGePoint3d& crossing : crossings) {
            if (crossing.distanceTo(point) < kSnapRadius) {
                line.Move(end, crossing);
                ++snapped;
                if (m_drawsNotices)
                    CCADUtil::DrawNotice(crossing);
            }
        }
    }

    void Bridge(const AcGePoint3d& from, const Ends& other)
    {
        for (const AcGePoint3d& to : {other.finish, other.start})
            if (from.distanceTo(to) < kLongestBridge)
                return bridges.append(CCADUtil::AddToModelSpace(std::make_unique<AcDbLine>(from, to)));
    }

    static void LengthenArc(const Ends& own, End end, const Ends& other, End touched)
    {
        auto& arc = static_cast<AcDbArc&>(own.curve);
        const double step = kArcStep / arc.radius();
        if (arc.endParam() - arc.startParam() + step < kTwoPi)
            end == End::Start ? arc.setStartAngle(arc.startAngle() - step) : arc.setEndAngle(arc.endAngle() + step);
        if (other.IsLine() && Crossings(arc, other.curve).empty())
            other.PushOut(touched, kLineNudge);
    }

    bool m_drawsNotices;
};

void PushThrough(AcDbCurve& curve, const AcGePoint3d& crossing, double distance)
{
    const Ends line(curve);
    for (const End end : kEnds)
        if (const double gap = line.At(end).distanceTo(crossing); line.IsLine() && gap > 0 && gap < kTouchingEnd)
            return line.PushOut(end, distance);
}

} // namespace

int CCADUtil::ClosestEnts(SelectionSet& curves, int drawNotices)
{
    GapCloser closer(drawNotices);
    // As far as one pair moves an end at most: the probe, and a nudge from an arc.
    ForNearPairs(curves, kShortestCurve, kWidestGap, kLineProbe + kLineNudge,
                 [&](AcDbCurve& a, AcDbCurve& b) { closer.Treat(a, b); });
    for (const AcDbObjectId bridge : closer.bridges)
        if (!bridge.isNull())
            curves.add(bridge);
    return closer.snapped;
}

void CCADUtil::CurveExtend(SelectionSet& curves, double distance)
{
    ClosestEnts(curves, 0);
    // A crossing within this of an end lies within it of both curves. Few ends are pushed, so the index hears of each
    // at once: padded by the push, it would find hundreds of neighbours for each piece of a finely traced outline.
    ForNearPairs(curves, 0, kTouchingEnd + kTouchTolerance, 0, [&](AcDbCurve& a, AcDbCurve& b) {
        const AcGePoint3dArray crossings = Crossings(a, b);
        for (const AcGePoint3d& crossing : crossings | std::views::reverse) {
            PushThrough(a, crossing, distance);
            PushThrough(b, crossing, distance);
        }
    });
}
