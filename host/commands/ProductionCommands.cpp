// The bill, and outlines for nesting.
#include "host/commands/Commands.h"

void AddProductionCommands() {}
