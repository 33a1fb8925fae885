/*
 * Brackets a command between Start and the destructor. Start locks the document, counts the
 * command in the session and tells the reactors; the destructor tells them the outcome, takes the
 * counts back and unlocks. Commands may nest, so the session holds depths and not flags.
 */
#include "platform/editor/RunningCommand.h"

#include "platform/database/Database.h"
#include "platform/editor/Session.h"

namespace editor {

std::unique_ptr<RunningCommand> RunningCommand::Start(const CString& name, int flags)
{
    AcApDocument* const document = &CurrentDocument();
    // The lock comes first, because the destructor unlocks: an object may exist only once the lock
    // is held.
    if (acDocManagerPtr()->lockDocument(document, name) != Acad::eOk)
        return nullptr;

    std::unique_ptr<RunningCommand> command(new RunningCommand(name, !(flags & ACRX_CMD_SESSION), document));
    NotifyReactors([&](AcEditorReactor& reactor) { reactor.commandWillStart(name); });
    return command;
}

RunningCommand::RunningCommand(CString name, bool isModal, AcApDocument* document)
    : m_name(std::move(name)), m_isModal(isModal), m_document(document)
{
    Session& session = CurrentSession();
    // Only the outermost command begins an undo step, so inner ones fall into the same step.
    if (session.commandDepth++ == 0)
        CurrentDatabase().beginUndoStep();
    session.modalDepth += m_isModal;
    session.wasCancel = false;
}

RunningCommand::~RunningCommand()
{
    Session& session = CurrentSession();
    // An inner command that still waits for tokens will get none.
    std::exchange(session.suspended, nullptr).reset();
    session.resume = nullptr;

    // The outcome starts as Failed, so a command that is left before setting it is reported as
    // failed.
    const auto end = outcome == Outcome::Ended       ? &AcEditorReactor::commandEnded
                     : outcome == Outcome::Cancelled ? &AcEditorReactor::commandCancelled
                                                     : &AcEditorReactor::commandFailed;
    // The reactors are told before the counts go down, so IsCommandActive() is still true for
    // them.
    NotifyReactors([&](AcEditorReactor& reactor) { (reactor.*end)(m_name); });
    --session.commandDepth;
    session.modalDepth -= m_isModal;
    session.documents.unlockDocument(m_document);
}

void NotifyReactors(const std::function<void(AcEditorReactor&)>& notify)
{
    const AcArray<AcEditorReactor*>& reactors = CurrentSession().reactors;
    // A reactor may add or remove others while it is told, so the loop walks a copy and looks each
    // one up in the live list before using its pointer.
    for (AcEditorReactor* const reactor : AcArray(reactors)) {
        if (reactors.contains(reactor))
            notify(*reactor);
    }
}

} // namespace editor

bool IsCommandActive()
{
    return editor::CurrentSession().commandDepth > 0;
}

void acedAddReactor(AcEditorReactor* reactor)
{
    if (!editor::CurrentSession().reactors.contains(reactor))
        editor::CurrentSession().reactors.append(reactor);
}

void acedRemoveReactor(AcEditorReactor* reactor)
{
    editor::CurrentSession().reactors.remove(reactor);
}
