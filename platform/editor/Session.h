// The editor's own state, shared by its input, its prompts and its command loop. Not for use outside this folder.
#pragma once

#include "platform/editor/CommandStack.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/FrontEnd.h"
#include "platform/system/Error.h"

#include <deque>
#include <unordered_map>

namespace editor {

class RunningCommand;

// Answers that came with a command: the tokens of acedCommandS, or the words on its line.
struct Tokens {
    std::deque<InputEvent> events;
    bool fromProgram = false;
};

// A token made no sense at its prompt. Nobody can be asked again, so this ends the command.
class BadToken : public Error {
public:
    using Error::Error;
};

struct Session {
    Session();
    ~Session();

    InputSource* source = nullptr;
    // Of the innermost command; null when it came without.
    Tokens* tokens = nullptr;
    // Lines for the open prompt, and lines that wait for the command prompt.
    std::deque<CString> posted, queued;
    AcArray<WindowMessageFilter> messageFilters;
    std::function<void(const InputEvent&)> dialogHandler;
    // About the last event that was read.
    bool wasToken = false;
    bool wasCancel = false;
    double aperture = 0;

    PromptState prompt;
    std::unordered_map<CString, int> variables;
    AcEdCommandStack commands;
    AcArray<AcEditorReactor*> reactors;
    int commandDepth = 0;
    int modalDepth = 0;
    AcApDocManager documents;

    // What the running command wants to go on with when more tokens come, and that command once it has returned.
    std::function<void()> resume;
    std::unique_ptr<RunningCommand> suspended;
};

Session& CurrentSession();

// Whether the command came with answers, and has used them all. A command that repeats then ends instead of asking.
bool TokensRanOut();
// True when the tokens of acedCommandS ran out: the command is then to return, and goes on with the next call.
bool SuspendForTokens(std::function<void()> resume);

// The next event at the command prompt, where queued text is due.
InputEvent ReadCommandInput();

// An open prompt. It is printed unless a token is about to answer it.
class PromptScope {
public:
    explicit PromptScope(PromptState state);
    ~PromptScope();
    PromptScope(const PromptScope&) = delete;
    PromptScope& operator=(const PromptScope&) = delete;

private:
    PromptState m_outer;
};

// Changes the open prompt's picture.
void UpdatePrompt(const std::function<void(PromptState&)>& change);

// The world point of a click or a move: snapped, and shown to the document's point filter.
AcGePoint3d AcquirePoint(const InputEvent& event);
// The index in the list, and the keyword as the list spells it.
std::optional<std::pair<int, CString>> MatchKeyword(const CString& answer, const CString& keywords);

// The answer to a prompt that takes a point or a keyword. Enter and Esc give neither.
struct PointOrKeyword {
    // In world coordinates.
    std::optional<AcGePoint3d> point;
    CString keyword;
    bool cancelled = false;
};
PointOrKeyword AskPointOrKeyword(PromptState prompt, const CString& keywords = {});

} // namespace editor
