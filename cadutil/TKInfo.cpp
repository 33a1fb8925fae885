/*
 * Collects the texts that lie inside drawing frames, leaving out those on the product layers. For
 * each frame the finder takes the space that owns it, asks that space for the entities within the
 * frame's extents, and keeps those that pass the filter, are shown and do not reach over the edge.
 * Texts without extents are looked up by insertion point in an index that is built at the first
 * request for a space and kept for later frames. The ids go back sorted, and their strings are
 * appended to the frame's record in that order.
 */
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

void AppendTexts(CTKInfo& frame, FrameContents& contents)
{
    for (const AcDbObjectId text : contents.EntitiesIn(frame.m_FrameId, SheetTextFilter()))
        frame.m_Texts.Add(CTextUtil::GetTextString(text));
}

} // namespace

void CTKInfo::GetText()
{
    FrameContents contents;
    AppendTexts(*this, contents);
}

CTKInfoPtrList::CTKInfoPtrList(const AcDbObjectIdArray& frames)
{
    // One finder for all frames, so that the texts of a space are indexed once and not anew for
    // each frame.
    FrameContents contents;
    for (const AcDbObjectId frame : frames)
        AppendTexts(emplace_back(frame), contents);
}

SelectionFilter SheetTextFilter()
{
    // Commas in a filter string separate alternatives, so the NOT group below turns away a text on
    // any of these layers.
    const CString productLayers = Format(L"%s,%s,%s,产品规格", kLabelLayer, kSubLabelLayer, kBoxLayer);
    return {{0, L"TEXT,MTEXT"}, {-4, L"<NOT"}, {8, productLayers}, {-4, L"NOT>"}};
}

AcDbObjectIdArray FrameContents::EntitiesIn(AcDbObjectId frameId, const SelectionFilter& filter)
{
    // A frame that cannot be read, has no owning space or has no extents contains nothing.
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
    // Texts with extents were judged above, so only those without are added here, and no text
    // comes twice.
    for (const AcDbObjectId id : TextsAt(*space, *page)) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        if (passes(entity) && entity.isShown() && !entity.getGeomExtents())
            inside.push_back(id);
    }
    // The two searches were joined one after the other, and sorting by id brings their finds into
    // one sequence.
    std::ranges::sort(inside);
    return inside;
}

// The index of a space finds nothing without extents, so texts are found by their places too.
AcDbObjectIdArray FrameContents::TextsAt(const AcDbBlockTableRecord& space, const AcDbExtents& page)
{
    const auto [known, isNew] = m_spaces.try_emplace(space.objectId());
    TextPlaces& texts = known->second;
    if (isNew) {
        std::vector<SpatialIndex::Entry> places;
        for (const AcDbObjectId id : space.entityIds()) {
            if (const std::optional<AcGePoint3d> place = PlaceOfText(*Peek<AcDbEntity>(id))) {
                // The key is the place that the id is about to take in the list, so it has to be
                // read before the id is appended.
                places.push_back({texts.ids.size(), {*place, *place}});
                texts.ids.push_back(id);
            }
        }
        texts.index = SpatialIndex(places);
    }
    AcDbObjectIdArray found;
    for (const SpatialIndex::Key key : texts.index.query(page))
        found.push_back(texts.ids[key]);
    return found;
}
