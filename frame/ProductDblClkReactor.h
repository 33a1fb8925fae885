// A double click on a label starts the host's MODIFYLABEL, and one on a slab's photograph edits the slab's record.
#pragma once

#include "cadutil/ArxDatabaseReactor.h"
#include "frame/DocumentReactor.h"
#include "platform/editor/Editor.h"

#include <optional>

// It listens to the editor for as long as it lives.
class CProductDblClkReactor : public AcEditorReactor {
public:
    CProductDblClkReactor() { acedAddReactor(this); }
    ~CProductDblClkReactor() override { acedRemoveReactor(this); }

    void beginDoubleClick(const AcGePoint3d& point) override;

    // The polylines that MOVE changes are recorded while it runs; nothing acts on the record.
    void commandWillStart(const CString& name) override;
    void commandEnded(const CString& name) override;
    void commandCancelled(const CString& name) override { commandEnded(name); }
    void commandFailed(const CString& name) override { commandEnded(name); }

private:
    struct MoveRecording {
        MoveRecording() { recorder.MoveMode = 1; }

        CArxDatabaseReactor recorder;
        ReactorAttachment attachment{recorder};
    };

    CDocumentReactor m_documentReactor;
    std::optional<MoveRecording> m_move;
};

// There is at most one. Each does nothing when it is called twice.
void AttachDblClkReactor();
void DetachDblClkReactor();
void SwitchDblClkReactor(int on);
