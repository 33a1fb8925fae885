// Curves cut at all their meetings into edges that touch only at their ends: the ground on which faces are found and
// regions are combined.
#pragma once

#include "platform/geometry/CurveChain.h"

class Arrangement {
public:
    // A stretch of a curve between two vertices.
    struct Edge {
        int curve;
        int start, end;
        double from, to;
        int original;         // the first of the edges that coincide with this one; mostly itself
        bool opposed = false; // whether it runs against that one
    };
    // Side 2e runs along edge e, side 2e + 1 against it. What a side bounds lies to its left.
    struct Loop {
        CurveChain chain; // at height 0
        int firstSide;    // its lowest
    };

    // Looks at the curves from above. An end within the tolerance of another curve is joined to it.
    Arrangement(CurveSpan curves, double tolerance);

    // In the order of the curves, and along each.
    const std::vector<Edge>& edges() const { return m_edges; }
    AcGePoint3d midPoint(const Edge& edge) const { return m_curves[edge.curve].pointAt((edge.from + edge.to) / 2); }

    // The simple closed loops that the chosen edges form, each edge being part of one on either side: counter-clockwise
    // around every smallest face, and clockwise around every connected group of faces.
    std::vector<Loop> loops(std::vector<bool> chosen) const;

private:
    void markRepeatedEdges();

    int tail(int side) const { return side % 2 ? m_edges[side / 2].end : m_edges[side / 2].start; }
    void dropDanglingEdges(std::vector<bool>& chosen) const;
    std::vector<int> nextSides(const std::vector<bool>& chosen) const;
    void sortAroundVertex(std::span<int> sides) const;
    CurveChain chainOf(std::span<int> sides) const;

    double m_tolerance;
    std::vector<CurvePiece> m_curves;
    std::vector<AcGePoint3d> m_vertices;
    std::vector<Edge> m_edges;
};
