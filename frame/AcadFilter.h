// Double-click editing for a host that follows the pointer itself: it names the entity in gInputFilter, and registers
// filterMouse with acedRegisterFilterWinMsg.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"

class CBmProperty;
struct WindowMessage;

class CAcadFilter {
public:
    virtual ~CAcadFilter() = default;

    // A click gives up a pending change. A double click edits the entity, and is the only message that is swallowed.
    static bool filterMouse(const WindowMessage& message);
    // Asks the host to edit a label. Gives 1 for an object of another kind, else 0.
    static int modifyEntity(AcDbObjectId id);
    static void setDimText(AcDbObjectId dimensionId, const CString& text);

    void setShowTip(int show) { m_ShowTip = show; }
    void setTipText(const CString& text) { m_TipText = text; }
    void setTipTitle(const CString& title) { m_TipTitle = title; }

    // Part of the interface, without effect.
    void showTipWindow(const AcGePoint2d&) {}
    int isOneofProperties(CBmProperty*, int*, double*, int) { return -1; }
    AcDbObjectId modifyByDim(AcDbObjectId, int*, double*, int) { return {}; }
    int modifyDimValue(AcDbObjectId, AcDbObjectId, int*, double*, int, const CString&) { return 1; }

    int m_TipIndex = -1;
    CString m_TipText;
    CString m_TipTitle;
    int m_ShowTip = 0;
};

// For the host's instance; the module never sets it.
extern CAcadFilter* gAcadFilter;
