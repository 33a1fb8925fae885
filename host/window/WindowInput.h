// The window as the editor's source of input. The editor's loop is the program's main loop, and Qt's runs inside
// next(). Widgets only queue what the user does, so no command ever runs, or throws, from inside Qt.
#pragma once

#include "platform/editor/Input.h"

#include <deque>
#include <functional>
#include <variant>

class WindowInput : public InputSource {
public:
    using Task = std::function<void()>;

    // Called each time the editor has caught up with the user.
    explicit WindowInput(Task onIdle) : m_onIdle(std::move(onIdle)) {}

    void send(const InputEvent& event);
    // As if typed at whatever prompt is open.
    void sendLine(const CString& line);
    // Cancels the running command first. What the task throws is reported like a command's error.
    void atCommandPrompt(Task task) { m_queue.emplace_back(std::move(task)); }
    void close() { m_closed = true; }

    InputEvent next() override;
    void wake() override { send({}); }

private:
    Task m_onIdle;
    std::deque<std::variant<InputEvent, CString, Task>> m_queue;
    bool m_closed = false;
};
