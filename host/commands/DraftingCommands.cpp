// Checks, dimensions, layers, frames, clean-up and process lines.
#include "bridge/OrmasetCmd.h"
#include "host/commands/Commands.h"

using namespace Tolvex;

namespace {

void InsertFrame(CommandKeys& keys)
{
    const int style = keys.take<int>(L"nFrameStyle").value_or(0);
    const int mode = keys.take<int>(L"nInsertMode").value_or(0);
    const bool applyPrevious = keys.take<bool>(L"bApplyPre").value_or(false);
    keys.finish();
    OrmasetCmd::InsertFrame(style, mode, applyPrevious);
}

} // namespace

void AddDraftingCommands()
{
    AddCommand(L"AutoDim", OrmasetCmd::AutoDim);
    AddCommand(L"QuickDim", OrmasetCmd::QuickDim);
    AddCommand(L"InsertFrame", InsertFrame);
    AddCommand(L"DwgCheck", OrmasetCmd::DwgCheck);
    AddCommand(L"LayerControl", OrmasetCmd::LayerControl);
    AddCommand(L"Chang2WorkProcLayer", OrmasetCmd::Chang2WorkProcLayer);
    AddCommand(L"CurveRemoveDup", OrmasetCmd::CurveRemoveDup);
    AddCommand(L"QuickFilter", OrmasetCmd::QuickFilter);
    AddCommand(L"CreateWkProcCurve", OrmasetCmd::CreateWkProcCurve);
    AddCommand(L"ConfigWorkproc", OrmasetCmd::ConfigWorkproc);
    AddCommand(L"DrawByParam", OrmasetCmd::DrawByParam);
}
