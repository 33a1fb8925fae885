/*
 * Runs the loop that drags an entity with the pointer. For each usable event drag() stores a
 * status and perhaps a point, then calls sampler(), which collects both through acquirePoint().
 */
#include "platform/editor/Jig.h"

#include "platform/editor/Output.h"
#include "platform/editor/Session.h"
#include "platform/system/Parsing.h"

using namespace editor;

AcEdJig::DragStatus AcEdJig::drag()
{
    using Kind = InputEvent::Kind;

    const PromptScope prompt({.text = m_displayPrompt, .preview = entity()});
    for (;;) {
        const InputEvent event = ReadInput();
        if (event.kind == Kind::Move || event.kind == Kind::Click) {
            m_acquired = AcquirePoint(event);
            m_status = kNormal;
        } else if (event.cancels() || event.kind == Kind::Enter) {
            m_status = event.cancels() ? kCancel : kNull;
        } else if (const auto keyword = MatchKeyword(event.text, m_keywords)) {
            // The first keyword has index 0 and gives kKW1, the second kKW1 + 1.
            m_status = static_cast<DragStatus>(kKW1 + keyword->first);
        } else {
            // With keywords set, a number that matches none only prints a line and asks again;
            // RejectInput could throw.
            if (!m_keywords.IsEmpty() && ParseInteger(event.text))
                acutPrintf(L"\n没有选项 %s", event.text);
            else
                RejectInput(event, L"一个点 x,y");
            continue;
        }

        const DragStatus sampled = sampler();
        if (sampled == kNormal && m_status == kNormal)
            update();
        // The sampler can end the drag even on a mere move.
        if (sampled == kCancel)
            return kCancel;
        if (event.kind != Kind::Move)
            return m_status;
        // Reached only after a move. The entity is asked for again, since update() may have
        // changed what it shows.
        UpdatePrompt([&](PromptState& state) {
            state.preview = entity();
            state.cursor = m_cursorType == kInvisible ? PromptState::Cursor::Invisible : PromptState::Cursor::Crosshair;
        });
    }
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const std::optional<AcGePoint3d>& base)
{
    PromptState& prompt = CurrentSession().prompt;
    prompt.rubber = base ? PromptState::Rubber::Line : PromptState::Rubber::None;
    prompt.base = base.value_or(AcGePoint3d());
    // Otherwise the caller's point keeps its value.
    if (m_status == kNormal)
        point = m_acquired;
    return m_status;
}
