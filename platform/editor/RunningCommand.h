// A command from its start to its end: its lock on the document, its undo step, and what the reactors hear of it.
#pragma once

#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"

namespace editor {

class RunningCommand {
public:
    enum class Outcome { Ended, Cancelled, Failed };

    // Null when a document reactor vetoes it.
    static std::unique_ptr<RunningCommand> Start(const CString& name, int flags);
    ~RunningCommand();
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

    Outcome outcome = Outcome::Failed;

private:
    RunningCommand(CString name, bool isModal, AcApDocument* document);

    CString m_name;
    bool m_isModal;
    AcApDocument* m_document;
};

// Tells each editor reactor, unless an earlier one has removed it meanwhile.
void NotifyReactors(const std::function<void(AcEditorReactor&)>& notify);

} // namespace editor
