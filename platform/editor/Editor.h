// Running commands: the loop at the command prompt, and commands that one command runs inside itself.
#pragma once

#include "platform/editor/Input.h"

#include <functional>
#include <vector>

// Reads and runs commands until the source ends. In a script, whatever a command throws comes out as an Error that
// begins with the file and line; a user gets a message box, and the loop goes on.
void RunCommandLoop(InputSource& source);

// Runs the action as a command of that name: reactors hear of it, and it is one undo step. What it throws passes on.
void RunAsCommand(const CString& name, const std::function<void()>& action);
bool IsCommandActive();

// One answer to a prompt: a text (empty for Enter; "x,y" is a point), a point in the UCS, or an entity.
struct CommandToken {
    CommandToken(const CString& text);
    CommandToken(const wchar_t* text) : CommandToken(CString(text)) {}
    CommandToken(const AcGePoint3d& point);
    CommandToken(AcDbObjectId entity);

    InputEvent event;
};

// Runs a command at once, silently: acedCommandS({L"OFFSET", L"30", id, side}). A prompt that the tokens do not reach
// is put to the user, except that -BOUNDARY waits for the tokens of later calls, which then name no command. Gives
// RTNORM; or RTERROR, after a line that says why, for an unknown command or a token that makes no sense.
int acedCommandS(const std::vector<CommandToken>& tokens);

class AcEditorReactor {
public:
    virtual ~AcEditorReactor() = default;

    // With the global name. Each start is followed by exactly one of the three ends.
    virtual void commandWillStart(const CString& /*name*/) {}
    virtual void commandEnded(const CString& /*name*/) {}
    virtual void commandCancelled(const CString& /*name*/) {}
    virtual void commandFailed(const CString& /*name*/) {}
    // At the command prompt, in world coordinates. It may prompt and open dialogs, and what it changes is one undo
    // step. Then the editor starts its own command for the object there, unless a document reactor vetoes that.
    virtual void beginDoubleClick(const AcGePoint3d& /*point*/) {}
};

// Not owned.
void acedAddReactor(AcEditorReactor* reactor);
void acedRemoveReactor(AcEditorReactor* reactor);

// Back to how the program starts: one empty drawing, the editor's own commands, no reactors and no queued input.
void ResetEditor();
