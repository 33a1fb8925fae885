/*
 * Drags an entity by applying only the difference from where it already is. StartDrag repeats
 * drag() until a click, Enter or a cancel; meanwhile sampler reads the cursor, and update moves or
 * turns the entity and then sets m_DragPt to the cursor. A keyword shifts m_DragPt to another base
 * point, so the next update finds a difference and brings the entity over.
 */
#include "cadutil/DragEntJig.h"

#include "platform/database/Entity.h"
#include "platform/editor/Prompts.h"
#include "platform/geometry/Matrix.h"

int CDragEntJig::StartDrag(int& current)
{
    m_Extents = m_entity->getGeomExtents().value_or(AcDbExtents());
    for (;;) {
        setDispPrompt(m_Prompt);
        const DragStatus status = drag();
        if (status == kCancel)
            return RTCAN;
        if (status == kNormal || status == kNull)
            return RTNORM;
        if (status >= kKW1 && status <= kKW9)
            SwitchBasePoint(current, status - kKW1 + 1);
    }
}

int CDragEntJig::StartDrag()
{
    int current = 1;
    return StartDrag(current);
}

void CDragEntJig::SwitchBasePoint(int& current, int wanted)
{
    const auto exists = [this](int number) { return number >= 1 && number <= m_basePoints.length(); };
    if (!exists(current) || !exists(wanted))
        return;
    // With base points at x = 0 and x = 100, going from 1 to 2 adds 100 to m_DragPt.x; if the
    // cursor rests, the next update moves the entity by -100.
    m_DragPt += m_basePoints[wanted - 1] - m_basePoints[current - 1];
    current = wanted;
}

AcEdJig::DragStatus CDragEntJig::sampler()
{
    const DragStatus status = Sample(m_RubberBand == 1 ? std::optional(m_CenterPt) : std::nullopt);
    // After a keyword the cursor may rest, and yet the entity has to come to it by its other corner.
    return status == kNoChange && !m_Cursor.isEqualTo(m_DragPt) ? kNormal : status;
}

bool CDragEntJig::update()
{
    if (m_Cursor.isEqualTo(m_DragPt))
        return true;
    if (m_Mode == kMove) {
        m_entity->transformBy(AcGeMatrix3d::translation(m_Cursor - m_DragPt));
    } else if (m_Mode == kRotate) {
        const double angle = acutAngle(m_CenterPt, m_Cursor);
        // The entity already carries m_LastAngle, so going from 0.5 to 0.7 turns it by 0.2 only.
        m_entity->transformBy(AcGeMatrix3d::rotation(angle - m_LastAngle, AcGeVector3d::kZAxis, m_CenterPt));
        m_LastAngle = angle;
    } else {
        return true;
    }
    m_DragPt = m_Cursor;
    return true;
}
