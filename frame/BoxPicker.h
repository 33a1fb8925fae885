// Picks the products of one box. The editor's own selection will not do, because the packer must see the weight grow.
#pragma once

#include "base/SysVar.h"
#include "frame/NoteTipDlg.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/SelectionFilter.h"
#include "platform/editor/SelectionSet.h"

// While it lives, the tip window shows and the picked labels are highlighted.
class BoxPicker {
public:
    BoxPicker(SelectionFilter packable, const AcDbObjectIdArray& picked);
    ~BoxPicker();

    // A click picks a label or starts a rectangle, and with Shift takes out. Any key finishes; Esc gives nothing.
    std::optional<AcDbObjectIdArray> Run();

private:
    AcDbObjectIdArray LabelsMeantBy(const RawInput& input, bool takesOut);
    // The corner is in the UCS.
    AcDbObjectIdArray DragRectangle(const AcGePoint3d& corner, bool takesOut);
    void Pick(const AcDbObjectIdArray& labels);
    void TakeOut(const AcDbObjectIdArray& labels);

    SelectionFilter m_packable;
    SelectionSet m_candidates, m_picked;
    CNoteTipDlg m_tip;
    CSysVarGuard m_rightClickMode;
};
