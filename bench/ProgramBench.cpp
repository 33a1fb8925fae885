// The cost of starting the program at all: a script that does nothing still loads the module, reads the catalogues
// and pushes them through the bridge, and that is what every short job pays before its first command.
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program of the same build: this one is in bench/, that one in bin/.
std::filesystem::path Program()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "ormaset";
}

// Runs the program with the script on standard input and all its output discarded; gives its exit status.
int RunScript(std::vector<std::string> command, const std::filesystem::path& script)
{
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawn(&child, arguments[0], &streams, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    pid_t waited = -1;
    while (started && (waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    return waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The data folder is filled by the first run, as on a user's machine; the figure is that of the runs after it.
void EmptyScript(benchmark::State& state)
{
    const TempFolder folder;
    WriteFile(folder / "empty.scr", "");
    const std::vector<std::string> command{Program(), "--data", folder / "data", "--script", "-"};
    if (RunScript(command, folder / "empty.scr") != 0)
        return state.SkipWithError("the program did not run the empty script");
    for (auto _ : state)
        if (RunScript(command, folder / "empty.scr") != 0)
            return state.SkipWithError("the program did not run the empty script");
}

} // namespace

BENCHMARK(EmptyScript)->Unit(benchmark::kMillisecond)->UseRealTime();
