#include "cadutil/NearbyCurves.h"

#include "platform/geometry/Intersection.h"

#include <algorithm>

NearbyCurves::NearbyCurves(std::span<const AcDbCurve* const> curves, double reach) : m_reach(reach)
{
    CurveChain pieces;
    std::vector<std::size_t> owners;
    pieces.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i])
            std::ranges::move(curves[i]->pieces(), std::back_inserter(pieces));
        owners.resize(pieces.size(), i);
    }
    m_boxSize = CoveringSize(pieces);
    std::vector<SpatialIndex::Entry> entries;
    entries.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const AcDbExtents& box : CoveringBoxes(pieces[i], reach, m_boxSize))
            entries.push_back({owners[i], box});
    m_index = SpatialIndex(entries);
}

std::vector<SpatialIndex::Key> NearbyCurves::Near(const AcDbCurve& curve) const
{
    std::vector<SpatialIndex::Key> found;
    for (const CurvePiece& piece : curve.pieces())
        for (const AcDbExtents& box : CoveringBoxes(piece, 0, m_boxSize))
            std::ranges::copy(m_index.query(box), std::back_inserter(found));
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void NearbyCurves::Add(std::size_t position, const AcDbCurve& curve)
{
    for (const CurvePiece& piece : curve.pieces())
        for (const AcDbExtents& box : CoveringBoxes(piece, m_reach, m_boxSize))
            m_index.insert(position, box);
}
