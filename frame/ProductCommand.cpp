#include "frame/ProductCommand.h"

#include "frame/MultipleDim.h"
#include "model/ProductBindLabel.h"
#include "model/ProductEntityBase.h"
#include "platform/database/RxClass.h"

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
