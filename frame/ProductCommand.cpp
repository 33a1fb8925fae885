#include "frame/ProductCommand.h"

#include "platform/database/RxClass.h"

void CProductCommand::RegisterEntity()
{
    RegisterService(L"Ormaset");
}

void CProductCommand::unRegisterEntity() {}

void CProductCommand::InitUI() {}

void CProductCommand::ReleaseUI() {}
