#include "bridge/ProductBoxCmd.h"

#include "frame/ProductBoxCommand.h"

namespace Tolvex {

void ProductBoxCmd::ProductBoxLabel()
{
    CProductBoxCommand::ProductBoxLabel();
}

void ProductBoxCmd::DelProductBoxLabel()
{
    CProductBoxCommand::DelProductBoxLabel();
}

void ProductBoxCmd::AutoProductBoxLabel()
{
    CProductBoxCommand::AutoProductBoxLabel();
}

void ProductBoxCmd::InsertProductBoxLabel()
{
    CProductBoxCommand::InsertProductBoxLabel();
}

} // namespace Tolvex
