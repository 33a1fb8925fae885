#include "cadutil/DragJig.h"

#include "platform/editor/Prompts.h"

int CDragJig::StartDrag()
{
    return DragOnce(m_Prompt);
}

int CDragJig::DragOnce(const CString& prompt)
{
    setDispPrompt(prompt);
    const DragStatus status = drag();
    m_wasPicked = status == kNormal;
    return status == kCancel ? RTCAN : RTNORM;
}

AcEdJig::DragStatus CDragJig::Sample(const std::optional<AcGePoint3d>& rubberBandFrom)
{
    const AcGePoint3d previous = m_Cursor;
    const DragStatus status = acquirePoint(m_Cursor, rubberBandFrom);
    if (status != kNormal)
        return status;
    // The first point always counts: a typed 0,0 is not a cursor that has stayed where it started.
    return std::exchange(m_hasSampled, true) && m_Cursor.isEqualTo(previous) ? kNoChange : kNormal;
}
