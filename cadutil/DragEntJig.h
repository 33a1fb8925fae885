// Moves or turns any entity with the cursor. While it moves, the keywords 1 to 9 choose which of its base points the
// cursor holds. The entity stays the caller's.
//
//     CDragEntJig jig(&reference);
//     jig.m_Prompt = ...;
//     jig.setKeywordList(L"1 2 3 4 5");
//     jig.SetBasePoints(corners);
//     jig.m_DragPt = corners[0];
//     if (int held = 1; jig.StartDrag(held) == RTNORM)
//         move = jig.m_DragPt - corners[held - 1];
#pragma once

#include "cadutil/DragJig.h"
#include "platform/geometry/Extents.h"

class CDragEntJig : public CDragJig {
public:
    enum Mode { kMove, kRotate };

    explicit CDragEntJig(AcDbEntity* entity) : m_entity(entity) {}

    // RTNORM after a click or Enter, RTCAN after a cancel. `current` is the number of the base point held, from 1.
    int StartDrag(int& current);
    int StartDrag();

    void SetBasePoints(const AcGePoint3dArray& points) { m_basePoints = points; }
    // Takes hold of another base point, without moving the entity. A number that names none changes nothing.
    void SwitchBasePoint(int& current, int wanted);

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override { return m_entity; }

    // Where the base point that is held is now.
    AcGePoint3d m_DragPt;
    // The turn made so far, in radians.
    double m_LastAngle = 0;
    // 1 draws a rubber band from the centre.
    int m_RubberBand = 0;
    int m_Mode = kMove;
    AcGePoint3d m_CenterPt;
    // The entity's, as the drag began.
    AcDbExtents m_Extents;

private:
    AcDbEntity* m_entity;
    AcGePoint3dArray m_basePoints;
};
