// Slab photographs, nesting and the yield report.
#include "host/commands/Commands.h"

void AddSlabCommands() {}
