// From the last line to the first, each is merged into the earliest line that it lies on or continues.
#include "cadutil/CurveMerging.h"
#include "platform/database/Line.h"
#include "platform/geometry/Intersection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kOnLine = 1e-4;
constexpr double kOnLineById = 1e-5;

// The on-segment test allows a detour, so a point up to sqrt(2 L t + t²) / 2 beside a line of length L counts as on
// it, and one in line with it lies within the tolerance. So a line reaches further to the side the longer it is. Each
// is asked about within its own reach, as it is now, so that a long line does not make every short one near, nor many
// short ones each other.
double SidewaysReach(double length)
{
    return std::sqrt((2 * length + kOnLine) * kOnLine) / 2 + 2 * kOnLine;
}

// Lines grow as they merge, up to the size of the drawing; a stray line far away must not make everything near, though.
double MostSidewaysReach(std::span<const AcDbCurve* const> lines)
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
        : m_curves(curves), m_holding(holding), m_sameLinetypeOnly(sameLinetypeOnly)
    {
        CurveChain pieces;
        for (const MergeCandidate& curve : curves) {
            m_lines.push_back(AcDbLine::cast(curve.entity));
            if (m_lines.back())
                pieces.push_back(Line(m_lines.size() - 1).piece());
        }
        m_boxSize = CoveringSize(pieces);
        m_mostReach = MostSidewaysReach(m_lines);
        std::vector<SpatialIndex::Entry> entries;
        entries.reserve(pieces.size());
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (m_lines[i])
                for (const AcDbExtents& box : BoxesWithinReach(i))
                    entries.push_back({i, box});
        m_asDrawn = SpatialIndex(entries);
        m_hasGrown.resize(m_lines.size());
    }

    void Run()
    {
        for (std::size_t later = m_lines.size(); later-- > 1;) {
            if (!m_lines[later])
                continue;
            Keys atEnds = Near(Line(later).startPoint());
            std::ranges::copy(Near(Line(later).endPoint()), std::back_inserter(atEnds));
            if (!MergeIntoFirst(later, std::move(atEnds), &LineMerger::MergeByEnds))
                MergeIntoFirst(later, NearLine(later), &LineMerger::MergeOverhanging);
        }
    }

private:
    using Keys = std::vector<SpatialIndex::Key>;
    using Rule = bool (LineMerger::*)(const AcDbLine&, const AcDbLine&) const;

    const AcDbLine& Line(std::size_t i) const { return static_cast<const AcDbLine&>(*m_lines[i]); }

    // Everything that lies within the line's reach.
    std::vector<AcDbExtents> BoxesWithinReach(std::size_t i) const
    {
        const CurvePiece line = Line(i).piece();
        return CoveringBoxes(line, std::min(SidewaysReach(line.length()), m_mostReach), m_boxSize);
    }

    // The lines that have this point within their reach, and a few more. Those merged already are among the later
    // ones, and a line that has grown is found as it is now.
    Keys Near(const AcGePoint3d& point) const { return Near(AcDbExtents(point, point)); }
    Keys Near(const AcDbExtents& box) const
    {
        Keys found = m_asDrawn.query(box);
        std::ranges::copy(m_grown.query(box), std::back_inserter(found));
        return found;
    }
    // The lines within the reach of this one, or that have it within theirs, and a few more.
    Keys NearLine(std::size_t i) const
    {
        Keys found;
        for (const AcDbExtents& box : BoxesWithinReach(i))
            std::ranges::copy(Near(box), std::back_inserter(found));
        return found;
    }

    // A line that has taken in a later one may have grown, and so reach further.
    void Merged(std::size_t later, std::size_t earlier, const CurvePiece& was)
    {
        if (m_hasGrown[later])
            m_grown.remove(later);
        const CurvePiece now = Line(earlier).piece();
        if (now.startPoint() == was.startPoint() && now.endPoint() == was.endPoint())
            return;
        if (m_hasGrown[earlier])
            m_grown.remove(earlier);
        for (const AcDbExtents& box : BoxesWithinReach(earlier))
            m_grown.insert(earlier, box);
        m_hasGrown[earlier] = true;
    }

    bool MergeIntoFirst(std::size_t later, Keys near, Rule rule)
    {
        std::erase_if(near, [&](std::size_t key) { return key >= later; });
        std::ranges::sort(near);
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const std::size_t earlier : near) {
            if (m_sameLinetypeOnly && Line(later).linetype().CompareNoCase(Line(earlier).linetype()) != 0)
                continue;
            const CurvePiece was = Line(earlier).piece();
            if ((this->*rule)(Line(later), Line(earlier))) {
                Merged(later, earlier, was);
                return m_curves[later].isRedundant = true;
            }
        }
        return false;
    }

    double Tolerance() const { return m_holding == CurveHolding::Ids ? kOnLineById : kOnLine; }
    bool IsOnSegment(const AcGePoint3d& point, const CurvePiece& line) const
    {
        const double detour = point.distanceTo(line.startPoint()) + point.distanceTo(line.endPoint()) - line.length();
        return std::abs(detour) < Tolerance();
    }
    static bool IsInLineWith(const CurvePiece& piece, const CurvePiece& line, double tolerance = kOnLine)
    {
        return line.closestPoint(piece.startPoint(), true).distanceTo(piece.startPoint()) < tolerance &&
               line.closestPoint(piece.endPoint(), true).distanceTo(piece.endPoint()) < tolerance;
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
        // Only a line that runs on in line with the earlier one lengthens it: the on-segment test lets a point somewhat
        // beside a long line pass, so a parallel stroke set a hair off would otherwise slant it. A short line, or a
        // point, has hardly a direction of its own, so it is enough that either lies on the other's line.
        if (startsOn == endsOn)
            return false;
        const bool onOneLine = IsInLineWith(piece, base, Tolerance()) || IsInLineWith(base, piece, Tolerance());
        if (!(Intersect(piece, base, Extend::Both).empty() ? onOneLine : inLine))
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
    double m_boxSize = 0, m_mostReach = 0;
    SpatialIndex m_asDrawn, m_grown; // of each line as it came, and of those that have grown since, as they are now
    std::vector<bool> m_hasGrown;
};

} // namespace

void MergeLines(std::span<MergeCandidate> curves, CurveHolding holding, bool sameLinetypeOnly)
{
    LineMerger(curves, holding, sameLinetypeOnly).Run();
}
