/*
 * Narrows the search for curves that come close to one another by covering them with boxes in a
 * spatial index, whose keys are positions in the caller's list. The answers are candidates by box
 * only, so callers still have to measure the real distance. Both classes choose one box size from
 * all the pieces at construction and use it again for later queries and insertions. Margins are
 * split between the stored boxes and the query boxes, and the two sides have to be changed
 * together.
 */
#include "cadutil/NearbyCurves.h"

#include "platform/geometry/Intersection.h"

#include <algorithm>

namespace {

// Boxes that cover the curve, each grown by the margin.
std::vector<AcDbExtents> BoxesAlong(const AcDbCurve& curve, double margin, double boxSize)
{
    std::vector<AcDbExtents> boxes;
    for (const CurvePiece& piece : curve.pieces())
        std::ranges::copy(CoveringBoxes(piece, margin, boxSize), std::back_inserter(boxes));
    return boxes;
}

// A query with several boxes can find the same curve more than once, so the joined keys are sorted
// first and then stripped of neighbouring duplicates.
std::vector<SpatialIndex::Key> Rising(std::vector<SpatialIndex::Key> keys)
{
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace

NearbyCurves::NearbyCurves(std::span<const AcDbCurve* const> curves, double reach) : m_reach(reach)
{
    CurveChain pieces;
    std::vector<std::size_t> owners;
    pieces.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i])
            std::ranges::move(curves[i]->pieces(), std::back_inserter(pieces));
        // Gives the pieces just added their curve's position; a null curve adds none and so owns
        // nothing. Curves of two pieces, null and one piece give the owners 0, 0, 2.
        owners.resize(pieces.size(), i);
    }
    m_boxSize = CoveringSize(pieces);
    std::vector<SpatialIndex::Entry> entries;
    entries.reserve(pieces.size());
    // The reach is put into the stored boxes, which is why Near asks with a margin of 0.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const AcDbExtents& box : CoveringBoxes(pieces[i], reach, m_boxSize))
            entries.push_back({owners[i], box});
    m_index = SpatialIndex(entries);
}

std::vector<SpatialIndex::Key> NearbyCurves::Near(const AcDbCurve& curve) const
{
    std::vector<SpatialIndex::Key> found;
    for (const AcDbExtents& box : BoxesAlong(curve, 0, m_boxSize))
        std::ranges::copy(m_index.query(box), std::back_inserter(found));
    return Rising(std::move(found));
}

void NearbyCurves::Add(std::size_t position, const AcDbCurve& curve)
{
    // The old boxes stay in the index, so the curve is found at its former place as well as at the
    // new one.
    for (const AcDbExtents& box : BoxesAlong(curve, m_reach, m_boxSize))
        m_index.insert(position, box);
}

CurvesNearEnds::CurvesNearEnds(std::span<const AcDbCurve* const> curves, double reach, double wander)
    : m_reach(reach), m_wander(wander)
{
    CurveChain pieces;
    for (const AcDbCurve* curve : curves)
        if (curve)
            std::ranges::move(curve->pieces(), std::back_inserter(pieces));
    m_boxSize = CoveringSize(pieces);
    std::vector<SpatialIndex::Entry> boxes, ends;
    boxes.reserve(curves.size());
    ends.reserve(2 * curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (!curves[i])
            continue;
        // Null curves are skipped, but positions still count them, so the keys match the caller's
        // list.
        for (const AcDbExtents& box : BoxesAlong(*curves[i], m_wander, m_boxSize))
            boxes.push_back({i, box});
        for (const AcDbExtents& box : EndBoxes(*curves[i], m_reach + m_wander))
            ends.push_back({i, box});
    }
    m_curves = SpatialIndex(boxes);
    m_ends = SpatialIndex(ends);
}

std::vector<SpatialIndex::Key> CurvesNearEnds::Near(const AcDbCurve& curve) const
{
    std::vector<SpatialIndex::Key> found;
    // First the curves near this curve's ends, then below those whose ends are near this curve.
    // Either way the stored and the asked margins add up to the reach and twice the wander, since
    // both curves may have moved: a reach of 3 and a wander of 1 find everything within 5. An
    // indexed curve also finds itself.
    for (const AcDbExtents& box : EndBoxes(curve, m_reach + m_wander))
        std::ranges::copy(m_curves.query(box), std::back_inserter(found));
    for (const AcDbExtents& box : BoxesAlong(curve, m_wander, m_boxSize))
        std::ranges::copy(m_ends.query(box), std::back_inserter(found));
    return Rising(std::move(found));
}

void CurvesNearEnds::Move(std::size_t position, const AcDbCurve& curve)
{
    // Both indexes must forget the old boxes before the new ones go in, or the curve would still
    // be found where it was. The margins have to equal those of the constructor.
    m_curves.remove(position);
    m_ends.remove(position);
    for (const AcDbExtents& box : BoxesAlong(curve, m_wander, m_boxSize))
        m_curves.insert(position, box);
    for (const AcDbExtents& box : EndBoxes(curve, m_reach + m_wander))
        m_ends.insert(position, box);
}

std::array<AcDbExtents, 2> CurvesNearEnds::EndBoxes(const AcDbCurve& curve, double margin) const
{
    const AcGePoint3d start = curve.startPoint(), end = curve.endPoint();
    return {AcDbExtents(start, start).padded(margin), AcDbExtents(end, end).padded(margin)};
}
