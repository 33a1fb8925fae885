// Many rules of the toolkit are stated for all pairs of curves, but only do something for curves that come close. This
// finds those, by their positions in the caller's list.
#pragma once

#include "platform/database/Curve.h"
#include "platform/geometry/SpatialIndex.h"

class NearbyCurves {
public:
    // Null entries are never found. Curves up to `reach` away count as near.
    NearbyCurves(std::span<const AcDbCurve* const> curves, double reach);

    // All near ones and a few more, rising.
    std::vector<SpatialIndex::Key> Near(const AcDbCurve& curve) const;
    std::vector<SpatialIndex::Key> Near(const AcGePoint3d& point) const { return m_index.query({point, point}); }
    // Makes a curve that has moved known at its new place too.
    void Add(std::size_t position, const AcDbCurve& curve);

private:
    double m_reach;
    double m_boxSize = 0;
    SpatialIndex m_index;
};
