// Dragging a block reference that is not in the drawing yet. The reference stays the caller's.
#pragma once

#include "cadutil/DragJig.h"
#include "platform/database/BlockReference.h"

// The insertion point follows the cursor.
class CDragBlockJig : public CDragJig {
public:
    explicit CDragBlockJig(AcDbBlockReference* reference) : m_reference(reference) {}

    bool update() override;
    AcDbEntity* entity() const override { return m_reference; }

    AcGePoint3d m_BasePt;

private:
    AcDbBlockReference* m_reference;
};

// For a frame whose insertion point is its lower left corner. Moving, its upper left corner follows the cursor.
// Scaling, that corner stays and the frame reaches from the base point to the cursor's x.
class CDragScaleBlockJig : public CDragJig {
public:
    enum Mode { kMove, kScale };

    explicit CDragScaleBlockJig(AcDbBlockReference* reference, const AcGePoint3d& /*unused*/ = {})
        : m_reference(reference)
    {
    }

    bool update() override;
    AcDbEntity* entity() const override { return m_reference; }

    int m_Mode = kMove;
    AcGePoint3d m_BasePt;

private:
    AcDbBlockReference* m_reference;
};

// A new block of the working drawing that takes the entities; anonymous without a name. Null when there are no
// entities or the name is taken.
AcDbObjectId CreateBlockDefinition(EntityList entities, const CString& name = {});
