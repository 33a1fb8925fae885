// A rubber-band rectangle that takes labels into a box, or out of it, and shows what the box would then hold.
#pragma once

#include "cadutil/DragJig.h"
#include "platform/database/ObjectId.h"

class AcDbPolyline;
class CNoteTipDlg;

class CDrawRectJig : public CDragJig {
public:
    // The corner is in world coordinates. The empty polyline becomes the rectangle; it and the tip window, which may be
    // null, stay the caller's. With `deselect` the rectangle looks for labels of the selection, else for candidates.
    CDrawRectJig(const AcGePoint3d& firstCorner, AcDbPolyline* rectangle, AcDbObjectIdArray candidates,
                 AcDbObjectIdArray selection, CNoteTipDlg* tip, int deselect);

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override;

    const AcDbObjectIdArray& InRectangle() const { return m_inRectangle; }

private:
    bool Covers(AcDbObjectId label) const;

    int m_deselect;
    AcGePoint3d m_firstCorner;
    AcDbObjectIdArray m_candidates;
    AcDbObjectIdArray m_inRectangle;
    AcDbObjectIdArray m_selection;
    CNoteTipDlg* m_tip;
    AcDbPolyline* m_rectangle;
};

// The count, area and weight of the products, as the tip window shows them.
CString BoxTotalsText(const AcDbObjectIdArray& labels);
