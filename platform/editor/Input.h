// The one road by which input reaches prompts, drags and dialogs.
#pragma once

#include "platform/editor/InputEvent.h"

#include <functional>

class InputSource {
public:
    virtual ~InputSource() = default;

    // Waits for the next event; the window runs its event loop in here. After End, always End.
    virtual InputEvent next() = 0;
    // Text has been queued while next() was waiting: it is to give Wake.
    virtual void wake() {}
    // Whether somebody is there to try again after a mistake. A script stops instead.
    virtual bool isInteractive() const { return true; }
    // Where the last event came from, for an error message: "job.txt:12".
    virtual CString location() const { return {}; }
};

// Not owned. Without a source, all input is End. Gives the source that was set before.
InputSource* SetInputSource(InputSource* source);
bool IsInteractive();
// Makes a waiting ReadDialogInput give Wake.
void WakeInput();

// The next event for a prompt: first the tokens of acedCommandS, then queued text, then the source. Never gives Wake,
// Screenshot (taken on the way) or Dialog (handed to the modeless dialog).
InputEvent ReadInput();
// The same for a modal dialog, which gets Dialog events itself, and Wake so that it can see whether it has been closed.
InputEvent ReadDialogInput();
// Receives the Dialog events that arrive at a prompt. Without a handler they are rejected.
void SetModelessDialogHandler(std::function<void(const InputEvent&)> handler);

// The event makes no sense here. Stops a script with an Error that says what was expected; tells a user so and returns,
// so that the caller asks again. Pointer moves pass in silence.
void RejectInput(const InputEvent& event, const CString& expected);

// A mouse event, as it passes to the editor.
struct WindowMessage {
    enum Code { kMouseMove = 0x200, kLeftButtonDown = 0x201, kLeftButtonDoubleClick = 0x203 };
    static constexpr unsigned kShift = 4;

    Code message;
    // kShift or 0.
    unsigned wParam;
    AcGePoint3d point;
};

// True swallows the event. Registering a filter twice counts once.
using WindowMessageFilter = bool (*)(const WindowMessage&);
void acedRegisterFilterWinMsg(WindowMessageFilter filter);
void acedRemoveFilterWinMsg(WindowMessageFilter filter);

// Enters lines at whatever prompt is open, as if they were typed. A lone blank is Enter.
void acedPostCommand(const CString& text);
// Enters lines once the running command has ended; a command takes its arguments from the rest of its line. An escape
// character at the start does not wait: it cancels the open prompt.
void QueueCommandText(const CString& text);
