// From the last line to the first, each is merged into the earliest line that it lies on or continues.
#include "cadutil/CurveMerging.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Line.h"
#include "platform/geometry/Intersection.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr double kOnLine = 1e-4;
constexpr double kOnLineById = 1e-5;

// The on-segment test measures a detour, so on a long line it reaches some millimetres to the side. Lines grow as they
// merge, up to the size of the drawing; a stray line far away must not make everything near, though.
double SidewaysReach(std::span<const AcDbCurve* const> lines)
{
    constexpr double kLongestLine = 1e6;
    AcDbExtents all;
    for (const AcDbCurve* line : lines)
        if (line)
            all.addExt({line->startPoint(), line->endPoint()});
    const double longest = std::min(all.width() + all.height(), kLongestLine);
    return 2 * std::sqrt(longest * kOnLine / 2) + 2 * kOnLine;
}

void ExtendTo(AcDbLine& line, const AcGePoint3d& point)
{
    if (point.distanceTo(line.startPoint()) < point.distanceTo(line.endPoint()))
        line.setStartPoint(point);
    else
        line.setEndPoint(point);
}

class LineMerger {
public:
    LineMerger(std::span<MergeCandidate> curves, CurveHolding holding, bool sameLinetypeOnly)
        : m_curves(curves), m_holding(holding), m_sameLinetypeOnly(sameLinetypeOnly), m_mergedInto(curves.size())
    {
        for (const MergeCandidate& curve : curves)
            m_lines.push_back(AcDbLine::cast(curve.entity));
        std::iota(m_mergedInto.begin(), m_mergedInto.end(), 0);
    }

    void Run()
    {
        // A merged line lies where its parts lay, so the index of the lines as they came serves to the end.
        const NearbyCurves nearby(m_lines, SidewaysReach(m_lines));
        for (std::size_t later = m_lines.size(); later-- > 1;) {
            if (!m_lines[later])
                continue;
            Keys atEnds = nearby.Near(Line(later).startPoint());
            std::ranges::copy(nearby.Near(Line(later).endPoint()), std::back_inserter(atEnds));
            if (!MergeIntoFirst(later, std::move(atEnds), &LineMerger::MergeByEnds))
                MergeIntoFirst(later, nearby.Near(Line(later)), &LineMerger::MergeOverhanging);
        }
    }

private:
    using Keys = std::vector<SpatialIndex::Key>;
    using Rule = bool (LineMerger::*)(const AcDbLine&, const AcDbLine&) const;

    const AcDbLine& Line(std::size_t i) const { return static_cast<const AcDbLine&>(*m_lines[i]); }

    std::size_t Survivor(std::size_t i)
    {
        while (m_mergedInto[i] != i)
            i = m_mergedInto[i] = m_mergedInto[m_mergedInto[i]];
        return i;
    }

    bool MergeIntoFirst(std::size_t later, Keys near, Rule rule)
    {
        for (auto& key : near)
            key = Survivor(key);
        std::erase_if(near, [&](std::size_t key) { return key >= later; });
        std::ranges::sort(near);
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const std::size_t earlier : near) {
            if (m_sameLinetypeOnly && Line(later).linetype().CompareNoCase(Line(earlier).linetype()) != 0)
                continue;
            if ((this->*rule)(Line(later), Line(earlier))) {
                m_mergedInto[later] = earlier;
                return m_curves[later].isRedundant = true;
            }
        }
        return false;
    }

    bool IsOnSegment(const AcGePoint3d& point, const CurvePiece& line) const
    {
        const double detour = point.distanceTo(line.startPoint()) + point.distanceTo(line.endPoint()) - line.length();
        return std::abs(detour) < (m_holding == CurveHolding::Ids ? kOnLineById : kOnLine);
    }
    static bool IsInLineWith(const CurvePiece& piece, const CurvePiece& line)
    {
        return line.closestPoint(piece.startPoint(), true).distanceTo(piece.startPoint()) < kOnLine &&
               line.closestPoint(piece.endPoint(), true).distanceTo(piece.endPoint()) < kOnLine;
    }
    // A caller that hands over pointers drops a redundant line even if it cannot be erased.
    bool CanGo(const AcDbLine& line) const { return m_holding == CurveHolding::OpenPointers || Writable(&line); }

    // For a line with an end on the earlier one.
    bool MergeByEnds(const AcDbLine& later, const AcDbLine& earlier) const
    {
        const CurvePiece piece = later.piece(), base = earlier.piece();
        const bool startsOn = IsOnSegment(piece.startPoint(), base), endsOn = IsOnSegment(piece.endPoint(), base);
        const bool inLine = m_holding != CurveHolding::Ids && IsInLineWith(piece, base);
        const auto projectsOn = [&](const AcGePoint3d& end) { return IsOnSegment(base.closestPoint(end, true), base); };

        if ((startsOn && endsOn) || (inLine && projectsOn(piece.startPoint()) && projectsOn(piece.endPoint()))) {
            const bool isInside = Intersect(piece, base).empty() ? startsOn && endsOn : inLine;
            if (isInside)
                return CanGo(later);
        }
        if (startsOn == endsOn || !(inLine || Intersect(piece, base, Extend::Both).empty()))
            return false;
        AcDbLine* extended = CanGo(later) ? Writable(&earlier) : nullptr;
        if (extended)
            ExtendTo(*extended, startsOn ? piece.endPoint() : piece.startPoint());
        return extended;
    }

    // For a line that reaches beyond both ends of the earlier one.
    bool MergeOverhanging(const AcDbLine& later, const AcDbLine& earlier) const
    {
        const CurvePiece piece = later.piece(), base = earlier.piece();
        if (!IsOnSegment(base.startPoint(), piece) || !IsOnSegment(base.endPoint(), piece) ||
            !IsInLineWith(base, piece))
            return false;
        AcDbLine* extended = CanGo(later) ? Writable(&earlier) : nullptr;
        if (extended) {
            const CurvePiece ends =
                piece.derivativeAt(0).dotProduct(base.derivativeAt(0)) < 0 ? piece.reversed() : piece;
            extended->setStartPoint(ends.startPoint());
            extended->setEndPoint(ends.endPoint());
        }
        return extended;
    }

    std::span<MergeCandidate> m_curves;
    CurveHolding m_holding;
    bool m_sameLinetypeOnly;
    std::vector<const AcDbCurve*> m_lines; // null for anything else
    std::vector<std::size_t> m_mergedInto;
};

} // namespace

void MergeLines(std::span<MergeCandidate> curves, CurveHolding holding, bool sameLinetypeOnly)
{
    LineMerger(curves, holding, sameLinetypeOnly).Run();
}
