#include "frame/OrmasetApp.h"

#include "frame/ProductBoxCommand.h"
#include "frame/ProductCommand.h"
#include "frame/ProductDblClkReactor.h"
#include "platform/editor/CommandStack.h"

#include <utility>

namespace {

constexpr const wchar_t* kCommandGroup = L"QXMB";

} // namespace

AcRx::AppRetCode COrmasetApp::On_kInitAppMsg()
{
    if (!std::exchange(m_isLoaded, true)) {
        CProductCommand::RegisterEntity();
        CProductCommand::InitUI();
        AttachDblClkReactor();
        CProductBoxCommand::RestartBoxNumbers();
    }
    return AcRx::kRetOK;
}

AcRx::AppRetCode COrmasetApp::On_kUnloadAppMsg()
{
    if (std::exchange(m_isLoaded, false)) {
        acedRegCmds().removeGroup(kCommandGroup);
        CProductCommand::unRegisterEntity();
        CProductCommand::ReleaseUI();
        DetachDblClkReactor();
    }
    return AcRx::kRetOK;
}

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* /*applicationId*/)
{
    static COrmasetApp application;
    if (message == AcRx::kInitAppMsg)
        return application.On_kInitAppMsg();
    return message == AcRx::kUnloadAppMsg ? application.On_kUnloadAppMsg() : AcRx::kRetOK;
}
