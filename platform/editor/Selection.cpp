/*
 * Finds objects of the current drawing, either by searching it with a compiled filter or by asking
 * the user. Both prompts run AskForObjects, which feeds input events to a Selector until the set
 * is complete. The pickfirst set belongs to the current document; acedSSSetFirst replaces it and
 * keeps the highlighting in step.
 */
#include "platform/editor/Selection.h"

#include "platform/database/Database.h"
#include "platform/editor/Output.h"
#include "platform/editor/Picking.h"
#include "platform/editor/Selector.h"
#include "platform/editor/Session.h"
#include "platform/editor/SystemVariables.h"

using namespace editor;

namespace {

// A selection that is being made. However the prompt ends, only the pickfirst set stays highlighted.
struct PendingSelection {
    // The pending set goes dark first because the two sets can share objects; in the other order
    // the shared ones would end up dark.
    ~PendingSelection()
    {
        Highlight(set.ids(), false);
        Highlight(acedSSGetFirst().ids(), true);
    }

    SelectionSet set;
};

SelectionSet AskForObjects(const CString& text, const SelectionFilter& filter, bool single)
{
    const PromptScope prompt({.text = text, .cursor = PromptState::Cursor::PickBox});
    // A single selection is never offered the pickfirst set, so Enter gives an empty set there.
    AcDbObjectIdArray offered = single ? AcDbObjectIdArray() : Selectable(acedSSGetFirst().ids(), filter);
    if (!offered.isEmpty())
        acutPrintf(L"\n直接回车则使用已选中的 %d 个对象", offered.length());

    PendingSelection pending;
    Selector selector(pending.set, filter);
    while (!single || pending.set.isEmpty()) {
        const InputEvent event = ReadInput();
        if (event.cancels())
            return {};
        if (event.kind == InputEvent::Kind::Enter)
            break;
        if (event.kind == InputEvent::Kind::Move || !selector.take(event)) {
            RejectInput(event, L"选择对象：x,y、W 或 C 加两个角点、ALL，回车结束");
        } else if (event.kind == InputEvent::Kind::Object) {
            // A named object ends a single prompt even when the filter turned it down; the result
            // is then empty.
            if (single)
                break;
        } else if (const auto found = selector.found()) {
            acutPrintf(L"\n找到 %d 个，总计 %d 个", *found, pending.set.length());
            // The user is choosing afresh.
            if (*found > 0 && !std::exchange(offered, {}).isEmpty()) {
                acedSSSetFirst({});
                // Clearing the pickfirst set has just darkened its objects, and some of them may
                // have been picked again.
                Highlight(pending.set.ids(), true);
            }
        }
    }
    // Cancelling returns before this, so a pickfirst set that no pick has replaced survives it.
    acedSSSetFirst({});
    // The pending set is copied, not moved, because its destructor still needs the ids to darken
    // them.
    return pending.set ? pending.set : SelectionSet::OfDistinct(std::move(offered));
}

} // namespace

SelectionSet acedSSGetAll(const SelectionFilter& filter)
{
    const AcDbDatabase& database = CurrentDatabase();
    AcDbObjectIdArray ids = database.modelSpace().entityIds();
    for (const AcDbObjectId id : database.blockTable().ids()) {
        const auto* const block = Peek<AcDbBlockTableRecord>(id);
        // Model space is already in the list; adding it twice would break the rule that OfDistinct
        // gets no repeated ids.
        if (block && block->isLayout() && block != &database.modelSpace())
            ids.append(block->entityIds());
    }
    const SelectionFilter::Test passes = filter.compile();
    std::erase_if(ids, [&](AcDbObjectId id) { return !passes(*static_cast<const AcDbEntity*>(PeekObject(id))); });
    return SelectionSet::OfDistinct(std::move(ids));
}

SelectionSet acedSSGetCrossing(const AcGePoint3d& corner, const AcGePoint3d& opposite, const SelectionFilter& filter)
{
    const AcGeMatrix3d ucs = acedGetCurrentUCS();
    const AcDbExtents box(ucs * corner, ucs * opposite);
    AcDbObjectIdArray ids = EntitiesInBox(CurrentDatabase().modelSpace().entitiesIn(box), box, true, filter.compile());
    std::ranges::sort(ids);
    return SelectionSet::OfDistinct(std::move(ids));
}

SelectionSet acedSSGetAt(const AcGePoint3d& point, const SelectionFilter& filter)
{
    SelectionSet picked;
    // add() refuses a null id, so a click on nothing gives an empty set without a pick point. The
    // search uses world coordinates, but the stored point stays in the UCS.
    if (const AcDbObjectId id = PickEntity(UcsToWorld(point), CurrentSession().aperture, filter.compile());
        picked.add(id))
        picked.setPickPoint(id, point);
    return picked;
}

SelectionSet acedSSGet(const CString& prompt, const SelectionFilter& filter)
{
    return AskForObjects(prompt, filter, false);
}

SelectionSet acedSSGetSingle(const CString& prompt, const SelectionFilter& filter)
{
    return AskForObjects(prompt, filter, true);
}

AcDbObjectId acedNEntSelP(AcDbObjectId entity, const AcGePoint3d& point)
{
    return PickNested(entity, UcsToWorld(point), CurrentSession().aperture);
}

void acedSSSetFirst(SelectionSet selection)
{
    // The old set must go dark while it is still stored. The new one arrives by value, so passing
    // the current set itself works too.
    Highlight(acedSSGetFirst().ids(), false);
    CurrentDocument().pickfirst = std::move(selection);
    Highlight(acedSSGetFirst().ids(), true);
}

const SelectionSet& acedSSGetFirst()
{
    return CurrentDocument().pickfirst;
}
