// CDimUtil: all the dimensions of an outline.
#include "cadutil/DimUtil.h"

#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "platform/database/AngularDimension.h"
#include "platform/database/Arc.h"
#include "platform/database/Open.h"
#include "platform/database/RadialDimension.h"
#include "platform/database/Region.h"

#include <array>

namespace {

using Side = CDimUtil::Side;
using enum CDimUtil::Side;

constexpr double kOnCorner = 0.1;
constexpr double kLeastSpacing = 0.1;
constexpr double kRegionSpacing = 60;
// In row spacings.
constexpr double kOverallOffset = 2.2;
constexpr double kChordOffset = 0.2;
constexpr double kRadiusLeader = -2;
// In thicknesses of an arc plate.
constexpr double kArcLengthOffset = 1.3;

AcGePoint3d PointAlong(const AcDbArc& arc, double share, double radius)
{
    const AcGePoint3d point = *arc.getPointAtParam(std::lerp(arc.startParam(), arc.endParam(), share));
    return arc.center() + (point - arc.center()).normal() * radius;
}

// For each side of the extents, the points between which it is dimensioned.
class SideRows {
public:
    SideRows(const EntityList& curves, const AcDbExtents& extents) : m_extents(extents)
    {
        for (const Side side : {kLeft, kRight, kBottom, kTop})
            m_rows[side] = Corners(side);
        for (const auto& entity : curves) {
            if (const auto* curve = AcDbCurve::cast(entity.get())) {
                AddToNearerSides(curve->startPoint());
                AddToNearerSides(curve->endPoint());
            }
        }
        Settle(kLeft, kRight);
        Settle(kBottom, kTop);
    }

    const AcGePoint3dArray& Row(Side side) const { return m_rows[side]; }

    AcGePoint3dArray Corners(Side side) const
    {
        const AcGePoint3d &low = m_extents.minPoint(), &high = m_extents.maxPoint();
        return {{side == kRight ? high.x : low.x, side == kTop ? high.y : low.y, 0},
                {side == kLeft ? low.x : high.x, side == kBottom ? low.y : high.y, 0}};
    }

    // The ends of the row, or the corners when it has been left to the opposite side.
    AcGePoint3dArray Span(Side side) const
    {
        return Row(side).isEmpty() ? Corners(side) : AcGePoint3dArray{Row(side).front(), Row(side).back()};
    }

    bool NeedsOverall(Side side, Side opposite) const
    {
        const AcGePoint3dArray corners = Corners(side);
        return !IsOnlyCorners(side) && !IsOnlyCorners(opposite) && corners[0].distanceTo(corners[1]) > kOnCorner;
    }

private:
    void AddToNearerSides(const AcGePoint3d& point)
    {
        m_rows[point.x <= m_extents.center().x ? kLeft : kRight].append(point);
        m_rows[point.y >= m_extents.center().y ? kTop : kBottom].append(point);
    }

    // When two opposite sides would both show just the overall size, it goes on the first if that one is straight.
    void Settle(Side side, Side opposite)
    {
        const bool straight = std::ranges::all_of(Row(side), [&](const AcGePoint3d& point) {
            return std::abs((point - m_extents.minPoint()).dotProduct(CDimUtil::Outwards(side))) <= kOnCorner;
        });
        for (const Side each : {side, opposite})
            m_rows[each] = CDimUtil::ProjectOntoSide(std::move(m_rows[each]), m_extents, each);
        if (IsOnlyCorners(side) && IsOnlyCorners(opposite))
            m_rows[straight ? opposite : side].clear();
    }

    bool IsOnlyCorners(Side side) const
    {
        return std::ranges::equal(Row(side), Corners(side),
                                  [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, kOnCorner); });
    }

    AcDbExtents m_extents;
    std::array<AcGePoint3dArray, 4> m_rows;
};

class Dimensioner {
public:
    Dimensioner(AcDbObjectId style, double spacing) : m_style(style), m_spacing(spacing) {}

    AcDbObjectIdArray Dimension(const EntityList& curves, bool overall, int arcMode) &&
    {
        const AcDbExtents extents = CCADUtil::GetGeomExtents(curves);
        if (extents.isEmpty())
            return {};
        std::vector<const AcDbArc*> arcs;
        for (const auto& entity : curves)
            if (entity && entity->isExactly<AcDbArc>())
                arcs.push_back(AcDbArc::cast(entity.get()));

        const SideRows rows(curves, extents);
        if (overall) {
            AddRow(rows.Span(kLeft), kLeft, 1);
            AddRow(rows.Span(kBottom), kBottom, 1);
        } else if (arcMode < 0) {
            AddPanel(rows, arcs);
        } else {
            AddArcPlate(rows, arcs, arcMode);
        }
        return std::move(m_made);
    }

private:
    void AddPanel(const SideRows& rows, const std::vector<const AcDbArc*>& arcs)
    {
        for (const AcDbArc* arc : arcs)
            AddRadius(*arc);
        for (const Side side : {kLeft, kRight, kBottom, kTop})
            AddRow(rows.Row(side), side, 1);
        if (rows.NeedsOverall(kLeft, kRight))
            AddRow(rows.Corners(kLeft), kLeft, kOverallOffset);
        if (rows.NeedsOverall(kBottom, kTop))
            AddRow(rows.Corners(kBottom), kBottom, kOverallOffset);
    }

    void AddArcPlate(const SideRows& rows, const std::vector<const AcDbArc*>& arcs, int arcMode)
    {
        if (!arcs.empty()) {
            const AcDbArc& largest = **std::ranges::max_element(arcs, {}, &AcDbArc::radius);
            const AcDbArc& smallest = **std::ranges::min_element(arcs, {}, &AcDbArc::radius);
            if (arcMode <= CDimUtil::kSmallestRadius)
                AddRadius(arcMode == CDimUtil::kLargestRadius ? largest : smallest);
            const double radius = largest.radius() + kArcLengthOffset * (largest.radius() - smallest.radius());
            m_made.append(CCADUtil::AddToModelSpace(std::make_unique<AcDbArcDimension>(
                largest.center(), largest.startPoint(), largest.endPoint(), PointAlong(largest, 0.5, radius))));
        }
        AddRow(rows.Corners(kLeft), kLeft, kOverallOffset);
        AddRow(rows.Corners(kTop), kTop, kChordOffset);
    }

    void AddRadius(const AcDbArc& arc)
    {
        m_made.append(CCADUtil::AddToModelSpace(std::make_unique<AcDbRadialDimension>(
            arc.center(), PointAlong(arc, 0.25, arc.radius()), kRadiusLeader * m_spacing, m_style)));
    }

    void AddRow(const AcGePoint3dArray& points, Side side, double spacings)
    {
        m_made.append(CDimUtil::DrawDist(points, side, spacings * m_spacing, m_style));
    }

    AcDbObjectId m_style;
    double m_spacing;
    AcDbObjectIdArray m_made;
};

} // namespace

AcDbObjectIdArray CDimUtil::AutoDistCurveArr(EntityList& curves, AcDbObjectId style, double spacing, int overall,
                                             int arcMode)
{
    if (const double needed = GetDistFromDimStyle(style); needed > kLeastSpacing)
        spacing = needed;
    CCADUtil::CurveRemoveDup(curves);

    const double twist = NoticeableTwist();
    if (twist == 0)
        return Dimensioner(style, spacing).Dimension(curves, overall, arcMode);

    const AcGeMatrix3d toScreen = AcGeMatrix3d::rotation(twist);
    CCADUtil::TransformEntsArr(PointersOf(curves), toScreen);
    const AcDbObjectIdArray dimensions = Dimensioner(style, spacing).Dimension(curves, overall, arcMode);
    CCADUtil::TransformEntsArr(PointersOf(curves), toScreen.inverse());
    CCADUtil::TransformIdArr(dimensions, toScreen.inverse());
    return dimensions;
}

AcDbObjectIdArray CDimUtil::AutoDistRegion(const AcDbRegion* region, AcDbObjectId style, int overall, int arcMode)
{
    EntityList curves = region ? region->explode() : EntityList();
    return AutoDistCurveArr(curves, style, kRegionSpacing, overall, arcMode);
}
