// The commands that can be typed, by name in any case.
#pragma once

#include "platform/database/Status.h"
#include "platform/system/Array.h"

#include <functional>

enum CommandFlags {
    // One undo step of the current drawing.
    ACRX_CMD_MODAL = 0,
    // Runs in the application context: it may open and close drawings, and is no undo step.
    ACRX_CMD_SESSION = 1,
    // Its prompts are answered by the words on the rest of its line, before the user is asked.
    ACRX_CMD_INLINE_ANSWERS = 2,
};

struct AcEdCommand {
    // Gets the rest of the line, trimmed. See Arguments.h.
    using Handler = std::function<void(const CString& arguments)>;

    CString group, globalName, localName;
    int flags = ACRX_CMD_MODAL;
    Handler handler;
};

class AcEdCommandStack {
public:
    // eDuplicateKey when either name is taken.
    Acad::ErrorStatus addCommand(const CString& group, const CString& globalName, const CString& localName, int flags,
                                 AcEdCommand::Handler handler);
    // For a command without arguments: any are refused.
    Acad::ErrorStatus addCommand(const CString& group, const CString& globalName, const CString& localName, int flags,
                                 const std::function<void()>& handler);
    void removeGroup(const CString& group);

    // Null when there is none. Good until the stack changes.
    const AcEdCommand* lookup(const CString& name) const;
    // In the order of registration.
    const std::vector<AcEdCommand>& commands() const { return m_commands; }

private:
    std::vector<AcEdCommand> m_commands;
};

// It starts with the editor's own commands.
AcEdCommandStack& acedRegCmds();
