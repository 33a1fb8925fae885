// Curve pieces that follow one another end to start: a polyline, or a loop of a region.
#pragma once

#include "platform/geometry/CurvePiece.h"

using CurveChain = std::vector<CurvePiece>;
using CurveSpan = std::span<const CurvePiece>;

double ChainLength(CurveSpan chain);
AcDbExtents ChainExtents(CurveSpan chain);
bool IsClosedChain(CurveSpan chain);
CurveChain ReversedChain(CurveSpan chain);
CurveChain TransformedChain(CurveSpan chain, const AcGeMatrix3d& matrix);
// As seen from above, positive counter-clockwise. An open chain counts as closed by a straight line.
double SignedArea(CurveSpan chain);

// The parallel of a level chain of lines and arcs, to the left for a positive distance, with mitred corners. It has a
// piece for each piece of the chain, in the same order, except where there is no room: there pieces drop out, and the
// result may fall into several chains or be empty.
std::vector<CurveChain> OffsetChain(CurveSpan chain, double distance);
