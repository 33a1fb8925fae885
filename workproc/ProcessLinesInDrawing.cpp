// The steps of measuring process lines, for callers that hold their pieces in the drawing.
#include "cadutil/CADUtil.h"
#include "workproc/ProcessLineCutter.h"
#include "workproc/ProcessMeasure.h"
#include "workproc/WorkProcDraw.h"

#include <ranges>

namespace {

// To be called after a loop that deletes objects, not within it, since it shifts the positions of
// the ids that remain.
void ForgetErased(AcDbObjectIdArray& ids)
{
    std::erase_if(ids, [](AcDbObjectId id) { return id.isErased(); });
}

} // namespace

AcDbObjectIdArray CProductPropertyPtrList::GetBreakWkprocLine(const AcDbObjectIdArray& curveIds, int withOtherLabels,
                                                              double margin) const
{
    const ProcessLineCutter cutter(*this, withOtherLabels ? NeighbourLabels(*this, margin) : AcDbObjectIdArray(),
                                   margin);
    EntityList pieces;
    // An id that cannot be opened is skipped. The curves are only read, so the originals stay in
    // the drawing beside their pieces.
    for (const AcDbObjectId id : curveIds)
        if (const auto curve = OpenForRead<AcDbEntity>(id))
            cutter.Cut(*curve, pieces);

    AcDbObjectIdArray pieceIds;
    CCADUtil::AddAllToModelSpace(std::move(pieces), pieceIds);
    return pieceIds;
}

void CProductProperty::GetProductBlkWkProcPase(AcDbObjectIdArray& pieceIds, const CWorkProcDraw& definition,
                                               int drawIndex, int sideMode, int pasteMode)
{
    // The measure keeps a reference to these rules, so they need a variable that lives as long as
    // it does.
    const MeasureRules rules{drawIndex, definition.m_PasteSpec, sideMode, pasteMode};
    ProcessMeasure measure(*this, rules);
    if (measure.Box().isEmpty())
        return;
    for (const AcDbObjectId id : pieceIds | std::views::reverse) {
        const auto* piece = Peek<AcDbEntity>(id);
        const auto* curve = AcDbCurve::cast(piece);
        // A piece without extents is deleted unmeasured. One that Take refuses stays in the
        // drawing and in the list, where another product can still claim it.
        if (piece && (!piece->getGeomExtents() || (curve && measure.Take(*curve))))
            CCADUtil::DeleteObject(id);
    }
    ForgetErased(pieceIds);
}

void CProductPropertyPtrList::DeleteCurveInProduct(const AcDbObjectIdArray& labelIds, AcDbObjectIdArray& curveIds)
{
    std::vector<const AcDbCurve*> curves;
    // An id that does not open as a curve gives null here, so that the results line up with the
    // ids.
    for (const AcDbObjectId id : curveIds)
        curves.push_back(Peek<AcDbCurve>(id));
    const std::vector<bool> isInside = FindCurvesInProducts(labelIds, curves);
    // The list is shortened only after this loop, because each result belongs to the id at the
    // same position.
    for (int i = 0; i < curveIds.length(); ++i)
        if (isInside[i])
            CCADUtil::DeleteObject(curveIds[i]);
    ForgetErased(curveIds);
}
