#include "platform/workbook/BinaryTemplate.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xlsx {
namespace {

// No shell is involved, and the program's chatter is discarded.
void RunQuietly(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    while (started && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool IsBinaryWorkbook(std::string_view bytes)
{
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

std::string ConvertBinaryWorkbook(std::string_view bytes)
{
    const TempFolder folder;
    WriteFile(folder / "template.xls", bytes);
    // With a profile of its own it neither waits for a LibreOffice that is open nor writes in the user's home. With
    // the filter named it does not take a damaged file for plain text.
    RunQuietly({"soffice", "-env:UserInstallation=file://" + (folder / "profile").string(), "--headless",
                "--infilter=MS Excel 97", "--convert-to", "xlsx", "--outdir", folder.path(), folder / "template.xls"});
    if (!exists(folder / "template.xlsx"))
        throw Error(L"旧的二进制格式须由LibreOffice转换, 但转换未能完成。请将模版另存为.xltx或.xlsx");
    return ReadFile(folder / "template.xlsx");
}

} // namespace xlsx
