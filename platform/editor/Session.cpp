#include "platform/editor/Session.h"

#include "platform/editor/BuiltInCommands.h"
#include "platform/editor/RunningCommand.h"

namespace editor {

namespace {

// Never freed: taking a large drawing apart object by object would only delay the exit.
Session* g_session = nullptr;

} // namespace

Session::Session()
{
    AddBuiltInCommands(commands);
}

Session::~Session() = default;

Session& CurrentSession()
{
    if (!g_session)
        g_session = new Session;
    return *g_session;
}

} // namespace editor

void ResetEditor()
{
    editor::CurrentSession().suspended.reset();
    delete std::exchange(editor::g_session, nullptr);
    editor::CurrentSession().documents.activateDocument(&CurrentDocument());
}

AcEdCommandStack& acedRegCmds()
{
    return editor::CurrentSession().commands;
}

AcApDocManager* acDocManagerPtr()
{
    return &editor::CurrentSession().documents;
}

const PromptState& CurrentPrompt()
{
    return editor::CurrentSession().prompt;
}
