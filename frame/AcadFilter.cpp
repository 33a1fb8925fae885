#include "frame/AcadFilter.h"

#include "frame/InputFilter.h"
#include "model/Quillmark.h"
#include "platform/database/Dimension.h"
#include "platform/database/Open.h"
#include "platform/editor/Input.h"

CAcadFilter* gAcadFilter = nullptr;

namespace {

void GiveUpPendingChange(CInputFilter& filter)
{
    AcDbObjectId id;
    double value = 0;
    filter.getModify(id, value);
    if (value == 0)
        return;
    filter.setModify(0, {}, 0);
    // The first may only end a prompt of the command.
    FRmCancel();
    FRmCancel();
}

} // namespace

bool CAcadFilter::filterMouse(const WindowMessage& message)
{
    const bool isDoubleClick = message.message == WindowMessage::kLeftButtonDoubleClick;
    if (gInputFilter && message.message == WindowMessage::kLeftButtonDown)
        GiveUpPendingChange(*gInputFilter);
    if (gInputFilter && isDoubleClick && modifyEntity(gInputFilter->m_EntityId))
        FRmCancel();
    return isDoubleClick;
}

int CAcadFilter::modifyEntity(AcDbObjectId id)
{
    const auto* label = Peek<Quillmark>(id);
    if (!label)
        return Peek(id) != nullptr;
    FRmLockDoc(1);
    label->dblClick();
    FRmLockDoc(0);
    return 0;
}

void CAcadFilter::setDimText(AcDbObjectId dimensionId, const CString& text)
{
    if (const auto dimension = OpenForWrite<AcDbDimension>(dimensionId))
        dimension->setDimensionText(text);
}
