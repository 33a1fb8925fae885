// For tests of commands as they are used: the program's host runs in the test's own process, on a fresh copy of the
// shipped data, so RunScript takes the lines that a user's script would hold.
#pragma once

#include "host/Host.h"
#include "platform/system/TempFolder.h"
#include "tests/support/EditorFixture.h"

#include <optional>

class HostFixture : public EditorFixture {
protected:
    HostFixture();

    // Ends the host and starts another, which reads the data folder again.
    void RestartHost();
    // Saves the drawing in the test's folder, and opens it from there.
    void SaveAndReopen(const std::string& name = "drawing.dxf");

    // The test's own; the data folder is "data" inside it.
    const TempFolder m_folder;

private:
    std::optional<Host> m_host;
};
