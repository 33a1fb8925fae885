/*
 * Moves entities one at a time through the draw order of the block that owns each.
 */
#include "platform/editor/DrawOrder.h"

#include "platform/database/BlockTableRecord.h"
#include "platform/database/Open.h"

#include <algorithm>
#include <ranges>

void acedDrawOrderInherit(AcDbObjectId parent, const AcDbObjectIdArray& entities, AcEdDrawOrderCmdType where)
{
    const bool down = where == kDrawOrderBottom;
    const auto place = [&](AcDbObjectId id) {
        const auto* const entity = Peek<AcDbEntity>(id);
        const auto* const block = entity ? Peek<AcDbBlockTableRecord>(entity->ownerId()) : nullptr;
        // An id without an entity or an owning block is skipped. To put A, B at the bottom, B
        // moves first and A after it, which leaves A lowest.
        if (block && parent.isNull())
            down ? block->moveToBottom(id) : block->moveToTop(id);
        else if (block)
            down ? block->moveBelow(id, parent) : block->moveAbove(id, parent);
    };
    // Each one pushes those before it away from the place that they all go to.
    if (down == parent.isNull())
        std::ranges::for_each(entities | std::views::reverse, place);
    else
        std::ranges::for_each(entities, place);
}
