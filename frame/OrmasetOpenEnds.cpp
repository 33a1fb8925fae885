// COrmasetCommand: the check for outlines that are not closed.
#include "frame/OrmasetCommand.h"

#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "frame/CheckSupport.h"
#include "platform/database/Line.h"
#include "platform/editor/Output.h"
#include "platform/editor/SystemVariables.h"
#include "platform/geometry/SpatialIndex.h"
#include "workproc/WkProcUtil.h"

#include <algorithm>

namespace {

// Drawing units. Ends of two arcs this close count as the same point.
constexpr double kSameEnd = 0.01;
// How far the end of a curve may lie from a joint and still be connected.
constexpr double kAtJoint = 0.1;
// Open ends nearer to each other than this share one marker.
constexpr double kSameMarker = 50;

// The keys are positions in the array given to the constructor, so a result can index that array
// and any other that runs parallel to it.
class PointIndex {
public:
    explicit PointIndex(const AcGePoint3dArray& points)
    {
        std::vector<SpatialIndex::Entry> entries;
        for (const AcGePoint3d& point : points)
            entries.push_back({entries.size(), {point, point}});
        m_index = SpatialIndex(entries);
    }

    // The positions of the points in the square around this one, rising.
    std::vector<SpatialIndex::Key> Around(const AcGePoint3d& point, double reach) const
    {
        return m_index.query(AcDbExtents(point, point).padded(reach));
    }

private:
    SpatialIndex m_index;
};

// Arcs of one circle or ellipse never cross, yet they close an outline where one carries on from another. An arc that
// is drawn twice does not carry on from itself.
AcGePoint3dArray JointsOfArcs(const AcDbObjectIdArray& curves)
{
    AcGePoint3dArray ends;
    // Runs parallel to ends: entry i is the tangent at ends[i], pointing into its piece. Both
    // arrays must grow together, two entries for each piece.
    std::vector<AcGeVector3d> inwards;
    for (const AcDbObjectId id : curves) {
        const AcDbCurve* curve = Peek<AcDbCurve>(id);
        // Lines and curves that cannot be read give an empty chain and add nothing.
        for (const CurvePiece& piece : curve && !curve->isKindOf<AcDbLine>() ? curve->pieces() : CurveChain()) {
            ends.insert(ends.end(), {piece.startPoint(), piece.endPoint()});
            inwards.insert(inwards.end(),
                           {piece.derivativeAt(piece.startParam()), -piece.derivativeAt(piece.endParam())});
        }
    }
    const PointIndex index(ends);
    AcGePoint3dArray joints;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // Where one arc carries on from another, the inward tangents oppose: (1,0) and (-1,0) give
        // -1. An arc drawn twice gives a positive product, and so does the end itself, which the
        // query also finds; neither makes a joint. A right angle gives 0 and is not one here
        // either.
        const auto carriesOn = [&](std::size_t other) { return inwards[other].dotProduct(inwards[i]) < 0; };
        if (std::ranges::any_of(index.Around(ends[i], kSameEnd), carriesOn))
            joints.append(ends[i]);
    }
    return joints;
}

AcGePoint3dArray OpenEndsOf(const AcDbObjectIdArray& curves)
{
    // Crossings and touching points come from the toolkit; the smooth joints between arcs, which
    // it cannot see as crossings, are added after them.
    AcGePoint3dArray joints = CCADUtil::GetCurvesInstrectPts(curves, 1, 0);
    joints.append(JointsOfArcs(curves));
    const PointIndex index(joints);
    AcGePoint3dArray ends;
    for (const AcDbObjectId id : curves) {
        const AcDbCurve* curve = Peek<AcDbCurve>(id);
        if (!curve)
            continue;
        AcGePoint3dArray near;
        // The index only narrows the search to a square around each end. UnConnectPoint then
        // applies the same reach as a true distance, so the square must not be made smaller than
        // kAtJoint.
        for (const AcGePoint3d& end : {curve->startPoint(), curve->endPoint()})
            for (const std::size_t i : index.Around(end, kAtJoint))
                near.append(joints[i]);
        ends.append(COrmasetCommand::UnConnectPoint(id, std::move(near)));
    }
    return ends;
}

// The two sides of a small gap are one fault.
AcGePoint3dArray OnePerGap(const AcGePoint3dArray& ends)
{
    const PointIndex index(ends);
    AcGePoint3dArray gaps;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // Only earlier ends can cover a later one, so the first of a group keeps the marker.
        // Earlier ends count even if they got no marker themselves: of ends at 0, 40 and 80 along
        // a line, 40 is covered by 0 and 80 by 40, which leaves one gap.
        const auto covers = [&](std::size_t other) {
            return other < i && ends[other].distanceTo(ends[i]) < kSameMarker;
        };
        if (std::ranges::none_of(index.Around(ends[i], kSameMarker), covers))
            gaps.append(ends[i]);
    }
    return gaps;
}

AcGePoint3dArray GapsIn(const SelectionSet& curves)
{
    ProgressMeter progress(L"正在分析....", 5);
    FlatCopies copies(curves.ids());
    progress.setPosition(50);
    copies.RemoveOverlaps();
    progress.setPosition(75);
    // The ids are asked for after the overlaps are removed, so that the ends are those of the
    // remaining copies.
    const AcGePoint3dArray ends = OpenEndsOf(copies.Ids());
    progress.setPosition(90);
    return OnePerGap(ends);
}

} // namespace

void COrmasetCommand::UnConnectCheck()
{
    acedSetCurrentUCS(AcGeMatrix3d());
    CWkProcUtil::ModifyLineTypeLayer();
    LabelLayer();
    // Whatever lies on the process layer is kept out by the NOT group, so the loose ends of
    // process lines are not reported as gaps.
    const SelectionSet curves =
        SelectForCheck(L" 请选择相关的曲线(LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE)<退出>：",
                       {{0, kCheckedCurveTypes}, {-4, L"<NOT"}, {8, kProcessLayer}, {-4, L"NOT>"}});
    if (!curves)
        return;
    acutPrintf(L"\n正在分析，请稍候...\n");
    const AcGePoint3dArray gaps = GapsIn(curves);
    DrawMarkers(gaps);

    const CString verdict = gaps.isEmpty() ? CString(L"检测通过，未发现有未闭合处")
                                           : Format(L"检测到%d处未闭合，已用红圈标出", gaps.length());
    acutPrintf(L"\n" + verdict);
    AfxMessageBox(verdict);
}

// Gives the ends of one curve that have no joint within reach: none, one or both. A closed curve,
// or one that cannot be opened, has no open ends; with no joints at all, both ends are open.
AcGePoint3dArray COrmasetCommand::UnConnectPoint(AcDbObjectId curveId, AcGePoint3dArray joints)
{
    const auto curve = OpenForRead<AcDbCurve>(curveId);
    AcGePoint3dArray ends;
    if (!curve || curve->isClosed())
        return ends;
    for (const AcGePoint3d& end : {curve->startPoint(), curve->endPoint()})
        if (std::ranges::none_of(joints, [&](const AcGePoint3d& joint) { return joint.isEqualTo(end, kAtJoint); }))
            ends.append(end);
    return ends;
}
