#include "frame/OrmasetApp.h"

#include "frame/ProductBoxCommand.h"
#include "frame/ProductCommand.h"
#include "frame/ProductDblClkReactor.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/CommandStack.h"
#include "slab/SlabAdjustment.h"

#include <utility>

namespace {

constexpr const wchar_t* kCommandGroup = L"QXMB";

struct CommandEntry {
    const wchar_t* globalName;
    const wchar_t* localName;
    void (*handler)();
};

// The editor keeps the first entry of a name and refuses the others.
constexpr CommandEntry kCommands[] = {
    {L"XGDB", L"GDB", AdjustDaBanImages},
    {L"XGDB", L"GDB", HideDaBanImages},
    {L"XGDB", L"GDB", ShowAllDaBanImages},
};

} // namespace

AcRx::AppRetCode COrmasetApp::On_kInitAppMsg()
{
    if (!std::exchange(m_isLoaded, true)) {
        CProductCommand::RegisterEntity();
        // A drawing that was read before the classes were there holds its labels as plain texts.
        for (AcDbDatabase* const database : ActiveDatabases())
            ReadCarriedAgain(*database);
        CProductCommand::InitUI();
        AttachDblClkReactor();
        CProductBoxCommand::RestartBoxNumbers();
        for (const auto& [globalName, localName, handler] : kCommands)
            acedRegCmds().addCommand(kCommandGroup, globalName, localName, ACRX_CMD_MODAL, handler);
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

namespace {

COrmasetApp& Application()
{
    static COrmasetApp application;
    return application;
}

} // namespace

bool IsOrmasetLoaded()
{
    return Application().isLoaded();
}

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* /*applicationId*/)
{
    COrmasetApp& application = Application();
    if (message == AcRx::kInitAppMsg)
        return application.On_kInitAppMsg();
    return message == AcRx::kUnloadAppMsg ? application.On_kUnloadAppMsg() : AcRx::kRetOK;
}
