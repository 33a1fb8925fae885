/*
 * Splits curves at given points or at the places where they cross one another, for curves in the
 * drawing and for curves in memory. Crossings are gathered per curve, sorted along it and passed
 * to Break, which does the cutting for both kinds. The drawing set finds the cuts of a whole batch
 * before it changes a curve, because cutting erases the sources. The memory set takes one curve at
 * a time and cuts the stored pieces before the new curve.
 */
#include "cadutil/BreakLine.h"

#include "cadutil/CADUtil.h"
#include "cadutil/CurveIntersections.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Line.h"
#include "platform/editor/Output.h"

#include <algorithm>

namespace {

// Each point is compared with its predecessor in the input, kept or not, so a run of near-equal
// points shrinks to its first. A cut at an end would split off nothing, hence the test against
// both ends unless keepsEnds is set.
void DropUselessPoints(AcGePoint3dArray& points, const AcDbCurve& curve, bool keepsEnds)
{
    constexpr double kSamePoint = 1e-5, kAtEnd = 1e-6;
    AcGePoint3dArray useful;
    for (int i = 0; i < points.length(); ++i) {
        const bool repeats = i > 0 && points[i].distanceTo(points[i - 1]) < kSamePoint;
        const bool isEnd =
            points[i].distanceTo(curve.startPoint()) < kAtEnd || points[i].distanceTo(curve.endPoint()) < kAtEnd;
        if (!repeats && (keepsEnds || !isEnd))
            useful.append(points[i]);
    }
    points = std::move(useful);
}

void Break(const AcDbCurve& curve, AcGePoint3dArray points, bool keepsEnds, EntityList& pieces)
{
    DropUselessPoints(points, curve, keepsEnds);
    AcGeDoubleArray params;
    for (const AcGePoint3d& point : points) {
        const auto foot = curve.getClosestPointTo(point);
        if (!foot)
            acutPrintf(L"\n出错了。");
        else if (curve.isExactly<AcDbLine>() && !foot->isEqualTo(point, kTouchTolerance))
            pieces.push_back(std::make_unique<AcDbLine>(point, *foot));
        // getSplitCurves gets the parameters in the order of the points, so the caller must have
        // sorted them along the curve.
        params.append(curve.getParamAtPoint(foot.value_or(point)).value_or(0));
    }
    EntityList parts = params.empty() ? EntityList() : curve.getSplitCurves(params);
    if (parts.empty())
        pieces.push_back(curve.clone());
    std::ranges::move(parts, std::back_inserter(pieces));
}

AcGePoint3dArray InOrder(CurveDistPoints& cuts)
{
    SortCurveDistPoints(cuts);
    AcGePoint3dArray points;
    for (const CCurveDistPoint& cut : cuts)
        points.append(cut.point);
    return points;
}

// For each of the curves, where the others cross it. Those before `firstNew` are known not to cross each other.
std::vector<CurveDistPoints> FindCuts(const AcDbObjectIdArray& ids, std::size_t firstNew)
{
    std::vector<const AcDbCurve*> curves;
    for (const AcDbObjectId id : ids)
        curves.push_back(Peek<AcDbCurve>(id));
    AcDbExtents reach;
    for (const AcDbCurve* curve : std::span(curves).subspan(firstNew))
        if (curve)
            reach.addExt(curve->getGeomExtents().value_or(AcDbExtents()).padded(kTouchTolerance));
    // An old curve that lies clear of the joint extents of the new ones cannot be crossed. Its
    // slot is set to null rather than removed, so that positions still match the ids.
    for (const AcDbCurve*& curve : std::span(curves).first(firstNew))
        if (curve && !curve->getGeomExtents().value_or(AcDbExtents()).overlaps(reach))
            curve = nullptr;

    const NearbyCurves nearby(curves, kTouchTolerance);
    std::vector<CurveDistPoints> cuts(curves.size());
    for (std::size_t i = firstNew; i < curves.size(); ++i)
        if (curves[i])
            for (const std::size_t j : nearby.Near(*curves[i]))
                if (j < i)
                    GetIntersectDistPoints(curves[i], curves[j], cuts[j], cuts[i]);
    return cuts;
}

} // namespace

int BreakCurveAtPoints(AcGePoint3dArray points, AcDbObjectId id, AcDbObjectIdArray& pieces)
{
    const auto curve = OpenForRead<AcDbCurve>(id);
    if (!curve)
        return 0;
    EntityList made;
    // On a closed curve the start is a real place to cut, so its ends are kept as cuts.
    Break(*curve, std::move(points), curve->isClosed(), made);
    CCADUtil::AddAllToModelSpace(std::move(made), pieces);
    if (AcDbCurve* source = curve.upgrade())
        source->erase();
    else
        acutPrintf(L"fdaf");
    return 1;
}

int BreakEntityAtPoints(AcGePoint3dArray points, const AcDbEntity* entity, EntityList& pieces)
{
    if (const AcDbCurve* curve = AcDbCurve::cast(entity))
        Break(*curve, std::move(points), false, pieces);
    return 1;
}

void CBreakLine::AddCurves(const AcDbObjectIdArray& curves)
{
    AcDbObjectIdArray all = std::exchange(m_pieces, {});
    // The very first curve is taken as it is.
    const std::size_t firstNew = std::max<std::size_t>(all.size(), 1);
    std::ranges::copy_if(curves, std::back_inserter(all), [](AcDbObjectId id) { return !id.isNull(); });
    if (all.empty())
        return;
    std::vector<CurveDistPoints> cuts = FindCuts(all, firstNew);
    for (std::size_t i = 0; const AcDbObjectId id : all) {
        // An old curve without cuts keeps its id. A new one is replaced by a copy even when
        // nothing crosses it, so its id changes.
        if (i < firstNew && cuts[i].empty())
            m_pieces.append(id);
        else
            BreakCurveAtPoints(InOrder(cuts[i]), id, m_pieces);
        ++i;
    }
}

void CBreakCurve::AddCurve(std::unique_ptr<AcDbEntity> curve)
{
    if (!curve)
        return;
    if (m_pieces.empty())
        return m_pieces.push_back(std::move(curve));
    CurveDistPoints onNew;
    // Pieces are appended to the list while it is walked. Counting down from the old size by index
    // keeps the loop off them and survives reallocation. A cut entry becomes null, so the
    // remaining positions hold until the erase below.
    for (std::size_t i = m_pieces.size(); i-- > 0;) {
        CurveDistPoints onStored;
        GetIntersectDistPoints(curve.get(), AcDbCurve::cast(m_pieces[i].get()), onStored, onNew);
        if (!onStored.empty()) {
            BreakEntityAtPoints(InOrder(onStored), m_pieces[i].get(), m_pieces);
            m_pieces[i].reset();
        }
    }
    std::erase(m_pieces, nullptr);
    BreakEntityAtPoints(InOrder(onNew), curve.get(), m_pieces);
}
