// Where two curves meet as seen from above, whatever their heights.
#pragma once

#include "platform/geometry/CurveChain.h"
#include "platform/geometry/SpatialIndex.h"

// Extended, a line is endless and an arc or ellipse whole. Splines are never extended.
enum class Extend { Neither, First, Second, Both };

struct Crossing {
    AcGePoint3d point; // on the first curve
    double firstParam;
    double secondParam;
};

// Crossings and touches, in order along the first curve. Curves that run along each other (lines on one line, arcs on
// one circle) have none there, even where they only meet end to end.
std::vector<Crossing> Intersect(const CurvePiece& first, const CurvePiece& second, Extend extend = Extend::Neither,
                                double tolerance = kTouchTolerance);

// Boxes that together hold everything within `reach` of the curve. A slanted line that is much longer than `size`
// gets several, because its one box would overlap most of a drawing.
std::vector<AcDbExtents> CoveringBoxes(const CurvePiece& curve, double reach, double size);
// A size for CoveringBoxes that suits these curves.
double CoveringSize(CurveSpan curves);
// The covering boxes of the curves, under their positions.
SpatialIndex IndexOfCurves(CurveSpan curves, double reach = 0);

// Every pair (i, j), i < j, of curves that come within `reach` of each other, and some that do not, in rising order.
// Near-linear in the number of curves and pairs, also with long slanted lines.
std::vector<std::pair<int, int>> NearPairs(CurveSpan curves, double reach);
