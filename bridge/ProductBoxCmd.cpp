/*
 * Forwards the box-numbering commands to the CProductBoxCommand functions of the same names. Each
 * method calls RequireLoadedModule first, so an unloaded module ends the call with Error before
 * the command starts.
 */
#include "bridge/ProductBoxCmd.h"
#include "bridge/Loading.h"

#include "frame/ProductBoxCommand.h"

namespace Tolvex {

void ProductBoxCmd::ProductBoxLabel()
{
    RequireLoadedModule();
    CProductBoxCommand::ProductBoxLabel();
}

void ProductBoxCmd::DelProductBoxLabel()
{
    RequireLoadedModule();
    CProductBoxCommand::DelProductBoxLabel();
}

void ProductBoxCmd::AutoProductBoxLabel()
{
    RequireLoadedModule();
    CProductBoxCommand::AutoProductBoxLabel();
}

void ProductBoxCmd::InsertProductBoxLabel()
{
    RequireLoadedModule();
    CProductBoxCommand::InsertProductBoxLabel();
}

} // namespace Tolvex
