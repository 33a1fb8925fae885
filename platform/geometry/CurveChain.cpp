/*
 * Answers questions about a whole chain by adding up or copying what its pieces report, without
 * keeping state or checking that they meet end to start.
 */
#include "platform/geometry/CurveChain.h"

#include "platform/geometry/Numerics.h"

#include <ranges>

double ChainLength(CurveSpan chain)
{
    double length = 0;
    for (const CurvePiece& piece : chain)
        length += piece.length();
    return length;
}

AcDbExtents ChainExtents(CurveSpan chain)
{
    AcDbExtents box;
    for (const CurvePiece& piece : chain)
        box.addExt(piece.extents());
    return box;
}

bool IsClosedChain(CurveSpan chain)
{
    // A lone piece answers for itself. An empty chain counts as open, which Stitch() relies on.
    if (chain.size() == 1)
        return chain.front().isClosed();
    return !chain.empty() && chain.front().startPoint().isEqualTo(chain.back().endPoint(), kTouchTolerance);
}

CurveChain ReversedChain(CurveSpan chain)
{
    CurveChain result;
    result.reserve(chain.size());
    // Both the order and the pieces are turned, so that ends still meet starts.
    for (const CurvePiece& piece : chain | std::views::reverse)
        result.push_back(piece.reversed());
    return result;
}

CurveChain TransformedChain(CurveSpan chain, const AcGeMatrix3d& matrix)
{
    CurveChain result;
    result.reserve(chain.size());
    for (const CurvePiece& piece : chain)
        result.push_back(piece.transformed(matrix));
    return result;
}

double SignedArea(CurveSpan chain)
{
    return MomentsOf(chain).area;
}
