#include "bridge/QuillmarkCmd.h"

#include "frame/ProductCommand.h"

namespace Tolvex {

void QuillmarkCmd::SingleLabel()
{
    CProductCommand::SingleLabel();
}

void QuillmarkCmd::AILabel()
{
    CProductCommand::AILabel();
}

} // namespace Tolvex
