/*
 * Finds what a click or a box hits by having entities draw into a probe instead of onto a screen.
 * PlanProbe flattens the drawing into segments and closed areas; ClickProbe makes a score of them
 * and CrossingProbe a yes or no. The functions at the end narrow the candidates by extents or
 * filter before they probe, except that PickNested scores the parts of one block after another on
 * its way inwards. One probe serves many entities, so its result is cleared before each.
 */
#include "platform/editor/Picking.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/Dimension.h"
#include "platform/database/RasterImage.h"
#include "platform/database/WorldDraw.h"
#include "platform/editor/Document.h"
#include "platform/geometry/CurvePiece.h"

#include <limits>

namespace editor {

namespace {

// Millimetres: enough for a point on an arc that was written in whole numbers.
constexpr double kWrittenAperture = 5;
// Worse than any real score, so std::min replaces it at the first hit.
constexpr double kMiss = std::numeric_limits<double>::infinity();
constexpr int kDeepestBlock = 32;

using Outline = std::vector<AcGePoint2d>;

double DistanceToSegment(const AcGePoint2d& point, const AcGePoint2d& a, const AcGePoint2d& b)
{
    const AcGeVector2d along = b - a;
    // A segment without length would divide by zero; its share of 0 measures to `a`. The clamp
    // below makes a point beyond an end measure to that end.
    const double share = along.lengthSqrd() > 0 ? (point - a).dotProduct(along) / along.lengthSqrd() : 0;
    return point.distanceTo(a + along * std::clamp(share, 0.0, 1.0));
}

bool SegmentMeetsBox(const AcGePoint2d& a, const AcGePoint2d& b, const AcDbExtents& box)
{
    const AcGeVector2d along = b - a;
    // Overlapping extents are not enough for a slanting segment: the box must also reach the line
    // through it. For a 2 by 2 box around the origin and a segment from (0,3) to (3,0), the reach
    // is 6 but the cross product is 9, so it misses.
    const double boxReach = (std::abs(along.x) * box.height() + std::abs(along.y) * box.width()) / 2;
    return box.overlaps({To3d(a), To3d(b)}) && std::abs(along.crossProduct(To2d(box.center()) - a)) <= boxReach;
}

// By the even-odd rule.
bool Covers(std::span<const Outline> loops, const AcGePoint2d& point)
{
    bool inside = false;
    for (const Outline& loop : loops) {
        for (std::size_t i = 1; i < loop.size(); ++i) {
            const AcGePoint2d &a = loop[i - 1], &b = loop[i];
            // Counts the edges crossed to the right of the point. As one comparison is used for
            // both ends, a corner shared by a rising pair of edges counts once, and a level edge
            // is skipped before the division by its height.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
    }
    return inside;
}

// Turns what an entity draws into segments and areas of the world's plan.
class PlanProbe : public AcGiWorldDraw {
public:
    explicit PlanProbe(double deviation) : m_deviation(deviation) {}

    void polyline(std::span<const AcGePoint3d> points) override
    {
        if (m_isPicture)
            fill({{AcGePoint3dArray(points.begin(), points.end())}}, false);
        else
            stroke(inPlan(points));
    }
    void polygon(std::span<const AcGePoint3dArray> loops) override { fill(loops, false); }
    // A text is its whole parallelogram, so a click between the letters hits too.
    void text(const AcGiTextRun& run) override { fill({{Parallelogram(run.origin, run.along, run.up)}}, true); }
    void image(const AcGiImage& image) override
    {
        fill({{image.clip.isEmpty() ? Parallelogram(image.origin, image.along, image.up) : image.clip}}, false);
    }

protected:
    void probe(const AcDbEntity& entity, const AcGeMatrix3d& transform = {})
    {
        // Must be set before drawing, because polyline() reads it to decide between a line and a
        // filled frame.
        m_isPicture = entity.isKindOf<AcDbRasterImage>();
        draw(entity, transform);
    }

    virtual void segment(const AcGePoint2d& a, const AcGePoint2d& b) = 0;
    // Each loop ends with its first point.
    virtual void area(std::span<const Outline> loops, bool isText) = 0;
    double worldDeviation() const override { return m_deviation; }

private:
    static AcGePoint3dArray Parallelogram(const AcGePoint3d& origin, const AcGeVector3d& along, const AcGeVector3d& up)
    {
        return {origin, origin + along, origin + along + up, origin + up};
    }

    Outline inPlan(std::span<const AcGePoint3d> points) const
    {
        Outline outline;
        for (const AcGePoint3d& point : points)
            outline.push_back(To2d(modelTransform() * point));
        return outline;
    }

    void stroke(const Outline& outline)
    {
        // The first step joins the first point to itself, so an outline of a single point still
        // gives a segment to hit.
        for (std::size_t i = 0; i < outline.size(); ++i)
            segment(outline[i > 0 ? i - 1 : 0], outline[i]);
    }

    void fill(std::span<const AcGePoint3dArray> loops, bool isText)
    {
        std::vector<Outline> outlines;
        for (const AcGePoint3dArray& loop : loops) {
            // front() needs a point, so empty loops are dropped. If none is left, area() gets no
            // loops and Covers() says no.
            if (loop.isEmpty())
                continue;
            Outline& outline = outlines.emplace_back(inPlan(loop));
            outline.push_back(outline.front());
            stroke(outline);
        }
        area(outlines, isText);
    }

    double m_deviation;
    // A picture whose file is missing draws only its frame, but is picked as before.
    bool m_isPicture = false;
};

// How well a click hits; lower is better. A text under the point comes first, and of overlapping texts the one whose
// middle is nearest; then lines by their distance; then pictures and fills.
class ClickProbe : public PlanProbe {
public:
    // Curves may deviate by a tenth of the reach. The base is built before m_reach, so Reach() is
    // called for each.
    ClickProbe(const AcGePoint3d& point, double aperture)
        : PlanProbe(Reach(aperture) / 10), m_point(To2d(point)), m_reach(Reach(aperture))
    {
    }

    static double Reach(double aperture) { return aperture > 0 ? aperture : kWrittenAperture; }

    double score(const AcDbEntity& entity, const AcGeMatrix3d& transform = {})
    {
        m_score = kMiss;
        probe(entity, transform);
        return m_score;
    }

private:
    void segment(const AcGePoint2d& a, const AcGePoint2d& b) override
    {
        if (const double distance = DistanceToSegment(m_point, a, b); distance <= m_reach)
            m_score = std::min(m_score, 1 + distance / m_reach);
    }

    void area(std::span<const Outline> loops, bool isText) override
    {
        if (!Covers(loops, m_point))
            return;
        // Corners 0 and 2 of the parallelogram are opposite, so their middle is that of the text.
        // They exist here, since Covers() has found the point inside a loop.
        const double offCentre = isText ? m_point.distanceTo(MidPoint(loops[0][0], loops[0][2])) : 0;
        // A text stays below 1 however far its middle is: with a reach of 5, a middle 5 away gives
        // 0.5. Fills get 3, behind the farthest line at 2.
        m_score = std::min(m_score, isText ? offCentre / (offCentre + m_reach) : 3);
    }

    AcGePoint2d m_point;
    double m_reach;
    double m_score = kMiss;
};

class CrossingProbe : public PlanProbe {
public:
    // Curves are drawn to a twentieth of the shorter side, within limits: a box of 1 by 4 gives
    // 0.05, and one without width still gives 0.001.
    explicit CrossingProbe(const AcDbExtents& box)
        : PlanProbe(std::clamp(std::min(box.width(), box.height()) / 20, 1e-3, 0.1)), m_box(box)
    {
    }

    bool meets(const AcDbEntity& entity)
    {
        m_meets = false;
        probe(entity);
        return m_meets;
    }

private:
    void segment(const AcGePoint2d& a, const AcGePoint2d& b) override { m_meets |= SegmentMeetsBox(a, b, m_box); }
    // An area whose edges all miss the box holds either the whole box or none of it, so its centre
    // decides for all. Edges that do meet it have come through segment().
    void area(std::span<const Outline> loops, bool) override { m_meets |= Covers(loops, To2d(m_box.center())); }

    AcDbExtents m_box;
    bool m_meets = false;
};

// Of equal hits, the last.
AcDbObjectId BestHit(const AcDbObjectIdArray& ids, const std::function<double(const AcDbEntity&)>& score)
{
    AcDbObjectId best;
    double bestScore = kMiss;
    for (const AcDbObjectId id : ids) {
        // The test against kMiss is needed as well, since a miss would otherwise equal the
        // starting score and be taken.
        if (const double candidate = score(*Peek<AcDbEntity>(id)); candidate < kMiss && candidate <= bestScore) {
            best = id;
            bestScore = candidate;
        }
    }
    return best;
}

} // namespace

AcDbObjectId PickEntity(const AcGePoint3d& point, double aperture, const SelectionFilter::Test& filter)
{
    ClickProbe probe(point, aperture);
    const AcDbExtents near = AcDbExtents(point, point).padded(ClickProbe::Reach(aperture));
    return BestHit(CurrentDatabase().modelSpace().entitiesIn(near),
                   [&](const AcDbEntity& entity) { return filter(entity) ? probe.score(entity) : kMiss; });
}

AcDbObjectId PickNested(AcDbObjectId entity, const AcGePoint3d& point, double aperture)
{
    ClickProbe probe(point, aperture);
    AcGeMatrix3d transform;
    for (int depth = 0; depth < kDeepestBlock; ++depth) {
        // Inside a block, the text of a dimension can be picked by itself.
        const auto* const dimension = depth > 0 ? Peek<AcDbDimension>(entity) : nullptr;
        // Keeps the dimension's reference alive for this turn, as `reference` only borrows the
        // pointer.
        const auto ofDimension = dimension ? dimension->blockReference() : nullptr;
        const auto* const reference = ofDimension ? ofDimension.get() : Peek<AcDbBlockReference>(entity);
        const auto* const block = reference ? Peek<AcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
        if (!block)
            return entity;
        // Must come before the scoring: the parts are in the block's coordinates, and the point is
        // in the world's.
        transform = transform * reference->blockTransform();
        entity = BestHit(block->drawOrderIds(), [&](const AcDbEntity& part) { return probe.score(part, transform); });
    }
    // Still inside a block after the deepest level: nothing is picked.
    return {};
}

AcDbObjectIdArray EntitiesInBox(AcDbObjectIdArray candidates, const AcDbExtents& box, bool crossing,
                                const SelectionFilter::Test& filter)
{
    // The margin lets an entity that touches the edge of the box count despite rounding.
    const AcDbExtents generous = box.padded(kTouchTolerance);
    CrossingProbe probe(generous);
    std::erase_if(candidates, [&](AcDbObjectId id) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        const auto extents = filter(entity) && entity.isShown() ? entity.getGeomExtents() : std::nullopt;
        // The probe draws only what the extents leave open: entities partly in the box, and only
        // when crossing. Those without extents are dropped.
        return !extents ||
               !(generous.contains(*extents) || (crossing && generous.overlaps(*extents) && probe.meets(entity)));
    });
    return candidates;
}

AcDbExtents ShownExtents()
{
    AcDbExtents all;
    for (const AcDbObjectId id : CurrentDatabase().modelSpace().entityIds()) {
        if (const AcDbEntity& entity = *Peek<AcDbEntity>(id); entity.isShown())
            all.addExt(entity.getGeomExtents().value_or(AcDbExtents()));
    }
    return all;
}

} // namespace editor
