// A box with sides along the axes. It starts empty and grows around what is added.
#pragma once

#include "platform/geometry/Point.h"

#include <algorithm>

class AcGeMatrix3d;

class AcDbExtents {
public:
    AcDbExtents() = default;
    // Any two opposite corners.
    AcDbExtents(const AcGePoint3d& corner, const AcGePoint3d& opposite)
    {
        addPoint(corner);
        addPoint(opposite);
    }

    bool isEmpty() const { return m_min.x > m_max.x; }
    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }
    AcGePoint3d center() const { return MidPoint(m_min, m_max); }
    double width() const { return isEmpty() ? 0 : m_max.x - m_min.x; }
    double height() const { return isEmpty() ? 0 : m_max.y - m_min.y; }
    bool operator==(const AcDbExtents&) const = default;

    void addPoint(const AcGePoint3d& p) { include(p, p); }
    void addExt(const AcDbExtents& other) { include(other.m_min, other.m_max); }
    // Becomes the box around the eight transformed corners.
    void transformBy(const AcGeMatrix3d& matrix);
    // Wider by the margin on all four sides.
    AcDbExtents padded(double margin) const;

    // These three look from above, and count the border as inside.
    bool contains(const AcGePoint3d& p) const
    {
        return p.x >= m_min.x && p.x <= m_max.x && p.y >= m_min.y && p.y <= m_max.y;
    }
    bool contains(const AcDbExtents& other) const { return contains(other.m_min) && contains(other.m_max); }
    bool overlaps(const AcDbExtents& other) const
    {
        return m_min.x <= other.m_max.x && other.m_min.x <= m_max.x && m_min.y <= other.m_max.y &&
               other.m_min.y <= m_max.y;
    }

private:
    void include(const AcGePoint3d& low, const AcGePoint3d& high)
    {
        m_min = {std::min(m_min.x, low.x), std::min(m_min.y, low.y), std::min(m_min.z, low.z)};
        m_max = {std::max(m_max.x, high.x), std::max(m_max.y, high.y), std::max(m_max.z, high.z)};
    }

    static constexpr double kFar = 1e300;
    AcGePoint3d m_min{kFar, kFar, kFar};
    AcGePoint3d m_max{-kFar, -kFar, -kFar};
};
