/*
 * Turns a section and a plan into process lines and flat stone outlines. CreateMouldingProcCurve
 * sorts the section's steps, joins the centre lines of the plan's legs into one run, and hands
 * each step to MouldingDrawing. There the run is offset to both sides of the step; the offsets
 * become process lines, and in pairs they give the outlines of the stone. Each group set out moves
 * m_right along, so the order of the steps is the order of the groups from left to right. The
 * drawing holds the run by reference, so the run has to outlive it.
 */
#include "workproc/Moulding.h"

#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "cadutil/UnlockedLayers.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"

#include <ranges>

namespace {

constexpr int kSectionOrder = 13;
constexpr double kOuterEdgeTolerance = 0.01;
constexpr double kSameDirection = 0.001;
constexpr double kGroupSpacing = 500;
constexpr double kSectionDrop = 200;
constexpr auto kProcessLineWeight = static_cast<AcDb::LineWeight>(5);

void Erase(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId id : ids)
        CCADUtil::DeleteObject(id);
}

// Null unless the curve is a polyline with as many vertices.
const AcDbPolyline* AsPartner(const AcDbPolyline* polyline, const AcDbEntity& curve)
{
    const auto* partner = AcDbPolyline::cast(&curve);
    return polyline && partner && partner->numVerts() == polyline->numVerts() ? partner : nullptr;
}

void AddRungs(const AcDbPolyline& from, const AcDbPolyline& to, EntityList& group)
{
    for (int i = 0; i < from.numVerts(); ++i)
        group.push_back(std::make_unique<AcDbLine>(from.getPointAt(i), to.getPointAt(i)));
}

void AddStrip(const AcDbPolyline& baseline, double width, EntityList& group)
{
    // An offset may come back as several curves or with fewer vertices. Each curve is kept, but
    // only one with as many vertices as the baseline gets rungs.
    for (auto& farSide : baseline.getOffsetCurves(-width)) {
        if (const auto* partner = AsPartner(&baseline, *farSide))
            AddRungs(baseline, *partner, group);
        group.push_back(std::move(farSide));
    }
    group.push_back(baseline.clone());
}

// Shared by StoneOutlines and setOut, so a step that is developed flat also has its section
// turned. A square step counts as lying flat.
bool IsTall(const AcDbExtents& step)
{
    return step.height() > step.width();
}

// The outlines of the stone for one step, from the curves that its two sides make along the run.
EntityList StoneOutlines(const AcDbExtents& step, const EntityList& leftCurves, const EntityList& rightCurves)
{
    EntityList group;
    for (std::size_t i = leftCurves.size(); i-- > 0;) {
        const auto* left = AcDbPolyline::cast(leftCurves[i].get());
        const auto* right = AsPartner(left, *rightCurves[i]);
        if (!IsTall(step)) {
            if (right)
                AddRungs(*left, *right, group);
            group.push_back(leftCurves[i]->clone());
            group.push_back(rightCurves[i]->clone());
        } else if (right) {
            for (const AcDbPolyline& baseline : DevelopStrips(*left, *right))
                AddStrip(baseline, step.height(), group);
        }
    }
    for (const auto& entity : group)
        entity->setColorIndex(AcCmColor::kRed);
    return group;
}

class MouldingDrawing {
public:
    MouldingDrawing(const AcDbPolyline& run, const AcDbExtents& section, const AcDbExtents& plan)
        : m_run(run), m_section(section), m_right(plan.maxPoint().x), m_bottom(plan.minPoint().y)
    {
    }

    void drawStep(AcDbRegion& region)
    {
        const AcDbExtents step = region.shape().extents();
        // The run is the middle of the section. In a section from 0 to 100, a step from 20 to 60
        // gives the offsets -30 and 10.
        const double left = step.minPoint().x - m_section.center().x, right = step.maxPoint().x - m_section.center().x;
        const EntityList leftCurves = m_run.getOffsetCurves(left), rightCurves = m_run.getOffsetCurves(right);
        // StoneOutlines pairs the curves by index, so unequal counts skip the whole step, and its
        // region stays where it is.
        if (leftCurves.size() != rightCurves.size())
            return;
        drawProcessLines(leftCurves, left);
        drawProcessLines(rightCurves, right);
        if (EntityList group = StoneOutlines(step, leftCurves, rightCurves); !group.empty())
            setOut(std::move(group), region);
    }

private:
    // The outer edges of the section are in the plan already.
    void drawProcessLines(const EntityList& curves, double offset) const
    {
        if (std::abs(std::abs(offset) - m_section.width() / 2) <= kOuterEdgeTolerance)
            return;
        for (const auto& curve : curves | std::views::reverse) {
            auto line = curve->clone();
            line->setLineWeight(kProcessLineWeight);
            line->setLayer(ProcessLayer());
            CCADUtil::AddToModelSpace(std::move(line));
        }
    }

    // To the right of what is there, with the step's section lying flat below it.
    void setOut(EntityList group, AcDbRegion& region)
    {
        AcDbExtents box = CCADUtil::GetGeomExtents(group);
        const auto shift =
            AcGeMatrix3d::translation(AcGePoint3d(m_right + kGroupSpacing, m_bottom, 0) - box.minPoint());
        for (auto& entity : group) {
            entity->transformBy(shift);
            CCADUtil::AddToModelSpace(std::move(entity));
        }
        box.transformBy(shift);
        // The next group is placed from here: with m_right at 3000, a group 800 wide fills 3500 to
        // 4300, and the one after it begins at 4800.
        m_right = box.maxPoint().x;

        const AcDbExtents step = region.shape().extents();
        const AcGePoint3d place(box.center().x, m_bottom - kSectionDrop, 0);
        // The right-hand factor acts first: the step turns about its lower left corner, then that
        // corner goes to the place. A step 20 wide and 60 high ends up reaching 60 to the left of
        // it.
        region.transformBy(AcGeMatrix3d::translation(place - step.minPoint()) *
                           AcGeMatrix3d::rotation(IsTall(step) ? kHalfPi : 0, AcGeVector3d::kZAxis, step.minPoint()));
    }

    const AcDbPolyline& m_run;
    AcDbExtents m_section;
    double m_right;
    double m_bottom;
};

} // namespace

std::vector<AcDbPolyline> DevelopStrips(const AcDbPolyline& left, const AcDbPolyline& right)
{
    std::vector<AcDbPolyline> strips;
    AcGePoint3d reached;
    double stripDirection = 0;
    for (int i = 0; i + 1 < left.numVerts(); ++i) {
        if (left.getBulgeAt(i) != 0 || right.getBulgeAt(i) != 0)
            continue;
        const double direction = acutAngle(left.getPointAt(i), left.getPointAt(i + 1));
        AcDbExtents leg;
        for (const AcDbPolyline* side : {&left, &right}) {
            // Turning both sides by the same angle lays the leg along X, so the width of the box
            // is the reach of the two together: 0 to 1000 and -50 to 1050 give 1100.
            leg.addPoint(side->getPointAt(i).rotateBy(-direction));
            leg.addPoint(side->getPointAt(i + 1).rotateBy(-direction));
        }

        if (strips.empty())
            reached = left.getPointAt(i);
        // The remainder brings angles either side of zero together: 6.283 and 0 differ by about
        // 0.0002. A new strip starts where the last one ended, so the strips form one chain.
        if (strips.empty() || std::abs(std::remainder(direction - stripDirection, kTwoPi)) > kSameDirection) {
            strips.emplace_back().addVertex(To2d(reached));
            stripDirection = direction;
        }
        reached = acutPolar(reached, direction, leg.width());
        strips.back().addVertex(To2d(reached));
    }
    return strips;
}

void CreateMouldingProcCurve()
{
    AcDbObjectIdArray steps, legs;
    GetDetailRegions(steps);
    if (steps.isEmpty())
        return;
    CCADUtil::QuickSort(steps, 0, steps.length() - 1, kSectionOrder);
    GetMouldingRegions(legs);
    // The regions are on the current layer, which may be locked.
    const UnlockedLayers unlocked;

    // The legs serve only for the plan's box and the centre lines, so both are taken before the
    // legs are erased. The steps stay, to be set out as sections.
    const AcDbExtents section = CCADUtil::GetGeomExtents(steps), plan = CCADUtil::GetGeomExtents(legs);
    EntityList centerLines;
    GetMouldingCenterLines(legs, section.width(), centerLines);
    Erase(legs);
    if (centerLines.empty()) {
        Erase(steps);
        return;
    }

    AcDbPolyline run;
    CCADUtil::CreatePLine(centerLines, &run);
    run.setColorIndex(AcCmColor::kRed);
    MouldingDrawing drawing(run, section, plan);
    for (const AcDbObjectId id : steps) {
        if (const auto region = OpenForWrite<AcDbRegion>(id))
            drawing.drawStep(*region);
    }
}
