// Many rules of the toolkit are stated for all pairs of curves, but only do something for curves that come close. This
// finds those, by their positions in the caller's list.
#pragma once

#include "platform/database/Curve.h"
#include "platform/geometry/SpatialIndex.h"

#include <array>

class NearbyCurves {
public:
    // Null entries are never found. Curves up to `reach` away count as near.
    NearbyCurves(std::span<const AcDbCurve* const> curves, double reach);

    // All near ones and a few more, rising.
    std::vector<SpatialIndex::Key> Near(const AcDbCurve& curve) const;
    std::vector<SpatialIndex::Key> Near(const AcGePoint3d& point, double further = 0) const
    {
        return m_index.query(AcDbExtents(point, point).padded(further));
    }
    // Makes a curve that has moved known at its new place too.
    void Add(std::size_t position, const AcDbCurve& curve);

private:
    double m_reach;
    double m_boxSize = 0;
    SpatialIndex m_index;
};

// For rules that act at the ends of curves: finds the curves that come within `reach` of an end of a curve, and those
// that have an end within `reach` of it, also after each has moved by up to `wander` since it was made known. The boxes
// are padded by these alone, whatever the size of the drawing.
class CurvesNearEnds {
public:
    // Null entries are never found.
    CurvesNearEnds(std::span<const AcDbCurve* const> curves, double reach, double wander);

    // All such and a few more, rising.
    std::vector<SpatialIndex::Key> Near(const AcDbCurve& curve) const;
    // Makes a curve that has moved further known as it is now, and no longer as it was.
    void Move(std::size_t position, const AcDbCurve& curve);

private:
    std::array<AcDbExtents, 2> EndBoxes(const AcDbCurve& curve, double margin) const;

    double m_reach, m_wander;
    double m_boxSize = 0;
    SpatialIndex m_curves; // padded by the wander
    SpatialIndex m_ends;   // padded by the reach and the wander
};
