// Lets a host or another module watch the user's input between commands. The module itself installs nothing.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/editor/Document.h"

class AcDbObject;

// Passes points on unchanged. It only remembers which entity the user is dealing with.
class CInputFilter : public AcEdInputPointFilter {
public:
    // Gives 1 while a change of that entity to that value is pending.
    int getModify(AcDbObjectId& id, double& value) const;
    void setModify(int isPending, AcDbObjectId id, double value);

    // The same heading for every object. Gives 1.
    int getToolTipText(const AcDbObject* object, CString& text) const;
    // A text of any length.
    void setToolTip(const CString& text) { m_ToolTip = text; }
    void showToolTip(int show) { m_ShowToolTip = show; }

    void markEntity(AcDbObjectId id, int highlight);

    // What a double click edits, once CAcadFilter::filterMouse is registered.
    AcDbObjectId m_EntityId;
    CString m_ToolTip;
    int m_ShowToolTip = 0;

private:
    int m_isModifyPending = 0;
    AcDbObjectId m_modifyId;
    double m_modifyValue = 0;
};

// Our filter in the drawing that was current at the last of these three calls; null when it has none.
extern CInputFilter* gInputFilter;
// A drawing has room for one point filter. Somebody else's is neither replaced nor removed.
void addInputFilter();
void getInputFilter();
void removeInputFilter();

// Cancels the running command, as Esc does.
void FRmCancel();
// Locks or unlocks the current drawing; LockStatus says which was last.
void FRmLockDoc(int lock);
extern int LockStatus;
