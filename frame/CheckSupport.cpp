#include "frame/CheckSupport.h"

#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

SelectionSet SelectForCheck(const CString& prompt, const SelectionFilter& filter)
{
    SelectionSet selection = acedSSGet(prompt, filter);
    if (!selection)
        acutPrintf(L"\n没有选择曲线");
    return selection;
}

void DrawMarkers(const AcGePoint3dArray& places)
{
    if (!places.isEmpty())
        CLayerUtil::CreateLayer(kNoticeLayer, AcCmColor::kRed, AcDb::kLnWtByLwDefault, 0);
    for (const AcGePoint3d& place : places)
        CCADUtil::DrawNotice(place);
}

FlatCopies::FlatCopies(const AcDbObjectIdArray& curves)
{
    CCADUtil::GetExplodeCurvesSS(SelectionSet::OfDistinct(curves), m_copies);
    CCADUtil::SetPickSetElevation(m_copies);
}

FlatCopies::~FlatCopies()
{
    for (const AcDbObjectId id : m_copies)
        CCADUtil::DeleteObject(id);
}

void FlatCopies::RemoveOverlaps()
{
    CCADUtil::CurveRemoveDup(m_copies, 0);
}
