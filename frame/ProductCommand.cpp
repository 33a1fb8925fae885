#include "frame/ProductCommand.h"

#include "frame/MultipleDim.h"
#include "frame/QuillmarkCommand.h"
#include "model/ProductBindLabel.h"
#include "model/ProductEntityBase.h"
#include "platform/database/RxClass.h"

void CProductCommand::SingleLabel()
{
    CQuillmarkCommand().SingleLabel();
}

void CProductCommand::AILabel()
{
    CQuillmarkCommand().AILabel();
}

void CProductCommand::RegisterEntity()
{
    CProductEntityBase::rxInit();
    Quillmark::rxInit();
    ProductBindLabel::rxInit();
    CMultipleDim::rxInit();
    RegisterService(L"Ormaset");
}

void CProductCommand::unRegisterEntity()
{
    UnregisterClass(CMultipleDim::desc());
    UnregisterClass(ProductBindLabel::desc());
    UnregisterClass(Quillmark::desc());
    UnregisterClass(CProductEntityBase::desc());
}

void CProductCommand::InitUI() {}

void CProductCommand::ReleaseUI() {}
