// An area of a level plane, bounded by exact edges. It may have holes and several parts.
#pragma once

#include "platform/geometry/CurveChain.h"

enum class Containment { Outside, Boundary, Inside };
enum class BooleanOperation { Unite, Intersect, Subtract };

class PlanarRegion {
public:
    // Empty.
    PlanarRegion() = default;
    // Inside one closed loop that does not cross itself, running either way, at the height of its start.
    explicit PlanarRegion(CurveChain loop);
    // From such loops that do not cross each other: one inside an odd number of others is a hole.
    static PlanarRegion fromLoops(std::vector<CurveChain> loops);

    bool isEmpty() const { return m_loops.empty(); }
    // The area lies to the left of every edge: outlines run counter-clockwise, and each is followed by its holes.
    const std::vector<CurveChain>& loops() const { return m_loops; }
    // Of all loops, in order.
    std::vector<CurvePiece> edges() const;
    // One region for each outline, with its holes.
    std::vector<PlanarRegion> parts() const;

    double elevation() const { return isEmpty() ? 0 : m_extents.minPoint().z; }
    double area() const { return m_area; }
    double perimeter() const;
    // At the region's elevation; the origin for an empty region.
    AcGePoint3d centroid() const;
    const AcDbExtents& extents() const { return m_extents; }

    // As seen from above.
    Containment classify(const AcGePoint3d& point, double tolerance = kTouchTolerance) const;
    // Whether no part of the other lies outside, as seen from above. Shared edges are fine.
    bool contains(const PlanarRegion& other) const;

    // Nothing when the result would not be level.
    std::optional<PlanarRegion> transformed(const AcGeMatrix3d& matrix) const;
    // Nothing when the two lie at different heights. The result may be empty; its edges that continue one another on
    // one line or circle are merged.
    std::optional<PlanarRegion> combined(BooleanOperation operation, const PlanarRegion& other) const;

private:
    void addLoop(CurveChain loop, bool isHole);
    // The loops of the result, at height 0.
    std::vector<CurveChain> combinedFromAbove(BooleanOperation operation, const PlanarRegion& other) const;

    std::vector<CurveChain> m_loops;
    AcDbExtents m_extents;
    double m_area = 0;
};
