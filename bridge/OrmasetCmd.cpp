/*
 * Forwards each drafting command to the COrmasetCommand function of the same name.
 * RequireLoadedModule comes first in each method, so its Error leaves before the command is
 * reached.
 */
#include "bridge/OrmasetCmd.h"
#include "bridge/Loading.h"

#include "frame/OrmasetCommand.h"

namespace Tolvex {

void OrmasetCmd::AutoDim()
{
    RequireLoadedModule();
    COrmasetCommand::AutoDim();
}

void OrmasetCmd::QuickDim()
{
    RequireLoadedModule();
    COrmasetCommand::QuickDim();
}

// All three arguments are handed on unchanged; what each value means is decided in
// COrmasetCommand.
void OrmasetCmd::InsertFrame(int nFrameStyle, int nInsertMode, bool bApplyPre)
{
    RequireLoadedModule();
    COrmasetCommand::InsertFrame(nFrameStyle, nInsertMode, bApplyPre);
}

void OrmasetCmd::DwgCheck()
{
    RequireLoadedModule();
    COrmasetCommand::DwgCheck();
}

void OrmasetCmd::LayerControl()
{
    RequireLoadedModule();
    COrmasetCommand::LayerControl();
}

void OrmasetCmd::Chang2WorkProcLayer()
{
    RequireLoadedModule();
    COrmasetCommand::Chang2WorkProcLayer();
}

void OrmasetCmd::CurveRemoveDup()
{
    RequireLoadedModule();
    COrmasetCommand::CurveRemoveDup();
}

void OrmasetCmd::QuickFilter()
{
    RequireLoadedModule();
    COrmasetCommand::QuickFilter();
}

void OrmasetCmd::CreateWkProcCurve()
{
    RequireLoadedModule();
    COrmasetCommand::CreateWkProcCurve();
}

// Still throws Error while the module is not loaded, just as the commands that do work.
void OrmasetCmd::ConfigWorkproc()
{
    RequireLoadedModule();
    COrmasetCommand::ConfigWorkproc();
}

void OrmasetCmd::DrawByParam()
{
    RequireLoadedModule();
    COrmasetCommand::DrawByParam();
}

} // namespace Tolvex
