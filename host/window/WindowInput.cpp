/*
 * Queues events, typed lines and tasks in one order and hands them to the editor one at a time.
 * Qt's events are processed only while the queue is empty, and widgets add to it meanwhile.
 * Closing ends the input even if entries are still waiting.
 */
#include "host/window/WindowInput.h"

#include "platform/editor/FrontEnd.h"

#include <QCoreApplication>

void WindowInput::send(const InputEvent& event)
{
    // Only the last of many moves matters to an editor that has fallen behind.
    const InputEvent* last = m_queue.empty() ? nullptr : std::get_if<InputEvent>(&m_queue.back());
    // Only neighbouring moves are merged, so a move before a click stays before it.
    if (last && last->kind == InputEvent::Kind::Move && event.kind == InputEvent::Kind::Move)
        m_queue.pop_back();
    m_queue.emplace_back(event);
}

void WindowInput::sendLine(const CString& line)
{
    m_queue.emplace_back(line);
}

InputEvent WindowInput::next()
{
    while (!m_closed) {
        if (m_queue.empty())
            m_onIdle();
        while (m_queue.empty() && !m_closed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (m_closed)
            break;
        // The task stays at the front, so each call gives another Cancel until the command prompt
        // is reached.
        if (std::holds_alternative<Task>(m_queue.front()) && !CurrentPrompt().atCommandPrompt)
            return {InputEvent::Kind::Cancel};

        // Taken off the queue before it runs, so a task that throws is not run again.
        const auto entry = std::move(m_queue.front());
        m_queue.pop_front();
        if (const auto* event = std::get_if<InputEvent>(&entry))
            return *event;
        if (const auto* line = std::get_if<CString>(&entry))
            return ParseInputLine(*line).value_or(InputEvent());
        std::get<Task>(entry)();
    }
    return {InputEvent::Kind::End};
}
