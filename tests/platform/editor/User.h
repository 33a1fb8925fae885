/*
 * Plays a person at the window by handing out a fixed list of events in order, one for each call
 * of next.
 */
#pragma once

#include "platform/editor/Input.h"

#include <deque>

// Somebody at the window, whose pick box reaches 10 units.
class User : public InputSource {
public:
    User(std::initializer_list<InputEvent> events) : m_events(events) {}

    // The line must yield an event, since the result is dereferenced unchecked; a comment line has
    // none.
    static InputEvent Types(const CString& line) { return *ParseInputLine(line); }
    static InputEvent Clicks(double x, double y) { return At(InputEvent::Kind::Click, x, y); }
    static InputEvent MovesTo(double x, double y) { return At(InputEvent::Kind::Move, x, y); }

    InputEvent next() override
    {
        // An exhausted script keeps answering End, so a prompt that reads on can finish.
        if (m_events.empty())
            return {InputEvent::Kind::End};
        const InputEvent event = m_events.front();
        m_events.pop_front();
        return event;
    }

private:
    static InputEvent At(InputEvent::Kind kind, double x, double y)
    {
        return {.kind = kind, .point = {x, y, 0}, .aperture = 10};
    }

    std::deque<InputEvent> m_events;
};
