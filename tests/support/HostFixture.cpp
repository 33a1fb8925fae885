/*
 * Gives the program a data folder inside the test's own folder, then starts the host.
 */
#include "tests/support/HostFixture.h"

#include "platform/system/Folders.h"

HostFixture::HostFixture()
{
    SetDataFolder(m_folder / "data");
    RestartHost();
}

void HostFixture::RestartHost()
{
    // The running host is destroyed before the next is constructed.
    m_host.emplace();
}

void HostFixture::SaveAndReopen(const std::string& name)
{
    const std::string path = m_folder / name;
    RunScript({"SAVEAS " + path, "OPEN " + path});
}
