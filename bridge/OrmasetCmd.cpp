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

} // namespace Tolvex
