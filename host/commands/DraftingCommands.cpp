// Checks, dimensions, layers, frames, clean-up and process lines.
#include "host/commands/Commands.h"

void AddDraftingCommands() {}
