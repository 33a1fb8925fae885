// Dragging an entity with the pointer. For each event drag() calls sampler(), which calls acquirePoint() once; when
// that gives kNormal it calls update(), and shows entity(). A click moves the entity there and ends the drag.
#pragma once

#include "platform/geometry/Point.h"

#include <optional>

class AcDbEntity;

class AcEdJig {
public:
    // kKW1 + n is the keyword at index n of the list.
    enum DragStatus { kNoChange = -6, kCancel = -4, kNull = -1, kNormal = 0, kKW1, kKW9 = 9 };
    enum CursorType { kCrosshair = 0, kInvisible = 7 };

    virtual ~AcEdJig() = default;

    // kNormal after a click, kNull after Enter, kCancel, or a keyword.
    DragStatus drag();

    void setDispPrompt(const CString& prompt) { m_displayPrompt = prompt; }
    // Separated by blanks.
    void setKeywordList(const CString& keywords) { m_keywords = keywords; }
    void setSpecialCursorType(CursorType cursor) { m_cursorType = cursor; }

    virtual DragStatus sampler() = 0;
    virtual bool update() = 0;
    // Not owned, and usually in no drawing.
    virtual AcDbEntity* entity() const = 0;

protected:
    // In world coordinates, snapped under OSMODE. Only kNormal sets the point. A base point draws a rubber band.
    DragStatus acquirePoint(AcGePoint3d& point, const std::optional<AcGePoint3d>& base = {});

private:
    CString m_displayPrompt;
    CString m_keywords;
    CursorType m_cursorType = kCrosshair;
    // What the running sampler() is to acquire.
    DragStatus m_status = kCancel;
    AcGePoint3d m_acquired;
};
