/*
 * Makes a folder with a unique name for a test, and removes it with its contents at the end.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "ormaset-test-XXXXXX";
    // The call writes the final name over the X's in place.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
