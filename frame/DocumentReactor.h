#pragma once

#include "platform/editor/Document.h"

// After a double click that the module has answered, stops the editor from answering it too. It listens to the
// document manager for as long as it lives.
class CDocumentReactor : public AcApDocManagerReactor {
public:
    CDocumentReactor() { acDocManagerPtr()->addReactor(this); }
    ~CDocumentReactor() override { acDocManagerPtr()->removeReactor(this); }
    CDocumentReactor(const CDocumentReactor&) = delete;
    CDocumentReactor& operator=(const CDocumentReactor&) = delete;

    // The next of the editor's double-click commands will not run, whenever it comes.
    void Arm() { m_isArmed = true; }

    void documentLockModeChanged(AcApDocument* document, AcAp::DocLockMode previous, AcAp::DocLockMode current,
                                 const CString& commandName) override;

    // Part of the interface; nothing depends on it.
    int SpareFlag() const { return m_spareFlag; }
    void SetSpareFlag(int flag) { m_spareFlag = flag; }

private:
    bool m_isArmed = false;
    int m_spareFlag = 0;
};
