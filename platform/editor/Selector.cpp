/*
 * Turns input events into changes of a selection set that belongs to the caller. Everything that
 * is found passes through apply, which counts it, highlights it, adds or removes it and closes an
 * open box. The first corner of a box is kept between two clicks, and found() reads it as the sign
 * that a box is open. Event points are in world coordinates.
 */
#include "platform/editor/Selector.h"

#include "platform/database/Database.h"
#include "platform/editor/Picking.h"
#include "platform/editor/Session.h"
#include "platform/editor/SystemVariables.h"

namespace editor {

bool Selector::take(const InputEvent& event)
{
    using Kind = InputEvent::Kind;

    switch (event.kind) {
    case Kind::Move:
        return true;
    case Kind::Click:
        click(event);
        return true;
    case Kind::Window:
    case Kind::Crossing:
        selectBox(event.point, event.corner, event.kind == Kind::Crossing, event.shift);
        return true;
    case Kind::All:
        apply(Selectable(CurrentDatabase().modelSpace().entityIds(), m_filter), false);
        return true;
    case Kind::Object:
        apply(Selectable({event.object}, m_filter), false);
        return true;
    default:
        return false;
    }
}

void Selector::click(const InputEvent& event)
{
    if (m_corner) {
        // A box drawn leftwards is a crossing one: from x = 10 to x = 4 it crosses, from 4 to 10
        // it is a window.
        selectBox(*m_corner, event.point, event.point.x < m_corner->x, event.shift);
    } else if (const AcDbObjectId id = PickEntity(event.point, event.aperture, m_filter.compile()); !id.isNull()) {
        apply({id}, event.shift);
        // This has to follow apply, which replaces an empty set as a whole and would lose a pick
        // point stored earlier.
        if (!event.shift)
            m_selection.setPickPoint(id, WorldToUcs(event.point));
    } else if (event.aperture > 0) {
        setCorner(event.point);
    } else {
        // Applying nothing sets the count to zero, so that found() reports the miss.
        apply({}, false);
    }
}

// One pass over the drawing costs less than an index, which every later change would have to keep up.
void Selector::selectBox(const AcGePoint3d& corner, const AcGePoint3d& opposite, bool crossing, bool removes)
{
    apply(EntitiesInBox(CurrentDatabase().modelSpace().entityIds(), {corner, opposite}, crossing, m_filter.compile()),
          removes);
}

void Selector::apply(AcDbObjectIdArray ids, bool removes)
{
    // Count and highlight come before the ids may be moved away. Objects that were selected
    // already are counted as well.
    m_found = ids.length();
    Highlight(ids, !removes);
    // The shortcut skips the lookup table, and relies on the ids being distinct.
    if (!removes && m_selection.isEmpty()) {
        m_selection = SelectionSet::OfDistinct(std::move(ids));
    } else {
        for (const AcDbObjectId id : ids)
            removes ? m_selection.remove(id) : m_selection.add(id);
    }
    setCorner({});
}

void Selector::setCorner(const std::optional<AcGePoint3d>& corner)
{
    m_corner = corner;
    UpdatePrompt([&](PromptState& prompt) {
        prompt.rubber = corner ? PromptState::Rubber::SelectionBox : PromptState::Rubber::None;
        prompt.base = corner.value_or(AcGePoint3d());
    });
}

void Highlight(const AcDbObjectIdArray& ids, bool highlighted)
{
    for (const AcDbObjectId id : ids) {
        if (const auto* const entity = Peek<AcDbEntity>(id))
            highlighted ? entity->highlight() : entity->unhighlight();
    }
}

AcDbObjectIdArray Selectable(AcDbObjectIdArray ids, const SelectionFilter& filter)
{
    // Compiled once for the whole list, so that the name tests can reuse their verdicts.
    const SelectionFilter::Test passes = filter.compile();
    std::erase_if(ids, [&](AcDbObjectId id) {
        const auto* const entity = Peek<AcDbEntity>(id);
        return !entity || !passes(*entity) || !entity->isShown();
    });
    return ids;
}

} // namespace editor
