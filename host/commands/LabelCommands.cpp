// Editing, binding and boxing products that have labels.
#include "host/commands/Commands.h"

void AddLabelCommands() {}
