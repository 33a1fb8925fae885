// CommandsProbe DATA_FOLDER
// Prints every name under which the program takes a command.
#include "host/Host.h"
#include "platform/editor/CommandStack.h"
#include "platform/system/Folders.h"

#include <iostream>

int main(int, char** arguments)
{
    SetDataFolder(arguments[1]);
    const Host host;
    for (const AcEdCommand& command : acedRegCmds().commands())
        std::cout << command.globalName.Utf8() << ' ' << command.localName.Utf8() << '\n';
}
