#include "cadutil/TKInfo.h"

#include "base/LayerNames.h"
#include "cadutil/TextUtil.h"
#include "platform/database/BlockTableRecord.h"

void CTKInfo::GetText()
{
    for (const AcDbObjectId text : EntitiesInFrame(m_FrameId, SheetTextFilter()))
        m_Texts.Add(CTextUtil::GetTextString(text));
}

CTKInfoPtrList::CTKInfoPtrList(const AcDbObjectIdArray& frames)
{
    for (const AcDbObjectId frame : frames)
        emplace_back(frame).GetText();
}

SelectionFilter SheetTextFilter()
{
    const CString productLayers = Format(L"%s,%s,%s,产品规格", kLabelLayer, kSubLabelLayer, kBoxLayer);
    return {{0, L"TEXT,MTEXT"}, {-4, L"<NOT"}, {8, productLayers}, {-4, L"NOT>"}};
}

AcDbObjectIdArray EntitiesInFrame(AcDbObjectId frameId, const SelectionFilter& filter)
{
    const auto* frame = Peek<AcDbEntity>(frameId);
    const auto* space = frame ? Peek<AcDbBlockTableRecord>(frame->ownerId()) : nullptr;
    const auto page = space ? frame->getGeomExtents() : std::nullopt;
    if (!page)
        return {};

    const SelectionFilter::Test passes = filter.compile();
    AcDbObjectIdArray inside = space->entitiesIn(*page);
    std::erase_if(inside, [&](AcDbObjectId id) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        return !passes(entity) || !entity.isShown() || !page->contains(entity.getGeomExtents().value_or(*page));
    });
    std::ranges::sort(inside);
    return inside;
}
