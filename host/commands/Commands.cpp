#include "host/commands/Commands.h"

void AddCommand(const CString& name, const std::function<void()>& run)
{
    acedRegCmds().addCommand(kHostCommandGroup, name, name, ACRX_CMD_MODAL, run);
}

void AddCommand(const CString& name, const std::function<void(CommandKeys&)>& run, int flags)
{
    acedRegCmds().addCommand(kHostCommandGroup, name, name, flags, [run](const CString& arguments) {
        CommandKeys keys(arguments);
        run(keys);
    });
}
