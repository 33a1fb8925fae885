#include "bridge/OrmasetCmd.h"

#include "frame/OrmasetCommand.h"

namespace Tolvex {

void OrmasetCmd::AutoDim()
{
    COrmasetCommand::AutoDim();
}

void OrmasetCmd::QuickDim()
{
    COrmasetCommand::QuickDim();
}

void OrmasetCmd::InsertFrame(int nFrameStyle, int nInsertMode, bool bApplyPre)
{
    COrmasetCommand::InsertFrame(nFrameStyle, nInsertMode, bApplyPre);
}

void OrmasetCmd::DwgCheck()
{
    COrmasetCommand::DwgCheck();
}

void OrmasetCmd::LayerControl()
{
    COrmasetCommand::LayerControl();
}

void OrmasetCmd::Chang2WorkProcLayer()
{
    COrmasetCommand::Chang2WorkProcLayer();
}

void OrmasetCmd::CurveRemoveDup()
{
    COrmasetCommand::CurveRemoveDup();
}

void OrmasetCmd::QuickFilter()
{
    COrmasetCommand::QuickFilter();
}

void OrmasetCmd::CreateWkProcCurve()
{
    COrmasetCommand::CreateWkProcCurve();
}

void OrmasetCmd::ConfigWorkproc()
{
    COrmasetCommand::ConfigWorkproc();
}

void OrmasetCmd::DrawByParam()
{
    COrmasetCommand::DrawByParam();
}

} // namespace Tolvex
