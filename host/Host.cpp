#include "host/Host.h"

#include "bridge/BasicData.h"
#include "frame/OrmasetApp.h"
#include "host/NumberingSettings.h"
#include "host/commands/Commands.h"
#include "host/dravik/Catalogs.h"
#include "platform/system/Folders.h"

namespace {

void Push(const Dravik::Catalogs& catalogs)
{
    Tolvex::BasicData::InitMat(catalogs.materials);
    Tolvex::BasicData::InitSurface(catalogs.surfaces);
    Tolvex::BasicData::InitItemStone(catalogs.kinds);
    Tolvex::BasicData::InitWorkProc(catalogs.procedures);
    Tolvex::BasicData::InitWorkProcAsDir(catalogs.procedures);
}

} // namespace

Host::Host()
{
    InstallDefaultData();
    const Dravik::Catalogs& catalogs = Dravik::CurrentCatalogs() = Dravik::Catalogs::Load(DataFolder() / "catalog");

    acrxEntryPoint(AcRx::kInitAppMsg, nullptr);
    Push(catalogs);
    SetNumberingSettings({.ProductDef = catalogs.FirstDefinition()});

    AddGeneralCommands();
    AddNumberingCommands();
    AddLabelCommands();
    AddDraftingCommands();
    AddProductionCommands();
    AddSlabCommands();
}

Host::~Host()
{
    acedRegCmds().removeGroup(kHostCommandGroup);
    acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
}
