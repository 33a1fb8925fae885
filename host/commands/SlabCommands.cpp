// Slab photographs, nesting and the yield report.
#include "bridge/ImageCmd.h"
#include "host/commands/Commands.h"

void AddSlabCommands()
{
    AddCommand(L"ScreenToBitmap", Tolvex::ImageCmd::ScreenToBitmap);
}
