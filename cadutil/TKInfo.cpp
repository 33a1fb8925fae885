#include "cadutil/TKInfo.h"

#include "base/LayerNames.h"
#include "cadutil/TextUtil.h"
#include "platform/database/BlockTableRecord.h"
#include "platform/database/MText.h"
#include "platform/database/Text.h"

namespace {

// Where a text is inserted.
std::optional<AcGePoint3d> PlaceOfText(const AcDbEntity& entity)
{
    if (const auto* text = AcDbText::cast(&entity))
        return text->position();
    if (const auto* text = AcDbMText::cast(&entity))
        return text->location();
    return std::nullopt;
}

} // namespace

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
    // A blank text has no extents, so the index cannot find it: it lies where it is inserted.
    for (const AcDbObjectId id : space->entityIds()) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        const std::optional<AcGePoint3d> place = PlaceOfText(entity);
        if (place && page->contains(*place) && passes(entity) && entity.isShown() && !entity.getGeomExtents())
            inside.push_back(id);
    }
    std::ranges::sort(inside);
    return inside;
}
