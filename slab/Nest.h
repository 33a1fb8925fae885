// The no-fit polygon of two shapes: all the places of B's first point at which B touches or overlaps A.
//
// Rings are flat arrays x1, y1, x2, y2, ..., and every size counts doubles, not points. There is one kernel for the
// whole module, so computations must not overlap. The caller sizes the vectors of each getter by the one before it; one
// that is too short throws std::out_of_range.
#pragma once

#include <vector>

class CNest {
public:
    // Forgets earlier results. The holes are those of A, one after the other.
    static void setData(int sizeA, const std::vector<double>& a, int holeCount, const std::vector<int>& holeSizes,
                        const std::vector<double>& holes, int sizeB, const std::vector<double>& b);
    // Appends to the results.
    static void calculateNFP();

    // The number of outer rings, and of holes.
    static void getSizes1(std::vector<int>& counts);
    static void getSizes2(std::vector<int>& ringSizes, std::vector<int>& holeSizes);
    static void getResults(std::vector<double>& rings, std::vector<double>& holes);
};
