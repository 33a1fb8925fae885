// A process line is drawn a little inside the edge that it marks, and seldom quite as long. This finds that edge and
// lays the line onto it.
#pragma once

#include "platform/database/Entity.h"

class AcDbCurve;
class AcDbLine;
class AcDbRegion;

class EdgeSnap {
public:
    explicit EdgeSnap(const AcDbRegion& outline);

    // A curve about as long as the nearest edge that runs alongside it becomes that edge; a shorter line that starts
    // near a corner is drawn out to it. For a paste, an arc keeps its angles when they are clearly not the edge's.
    // False when the curve is a line that marks no edge. The length of the edge that the curve runs along goes into
    // edgeLength, 0 when there is none.
    bool Snap(AcDbCurve& curve, bool forPaste, double* edgeLength = nullptr) const;

private:
    bool IsOnFarHalf(const AcDbLine& line, double distance) const;
    bool HasEdgeRoughlyAlong(const AcDbLine& line) const;

    EntityList m_edges;
    AcDbExtents m_box;
};
