// A disk that fails on request, to be loaded into the program with LD_PRELOAD. It counts the calls that are made on
// files in the folder FAULT_FOLDER, and names each on standard error. At number FAULT_AT it does what FAULT_KIND says:
//   once   that call fails
//   full   that call fails, and so does each later one that needs room
//   short  a write takes only half of its bytes, which is no failure
//   kill   the process is killed, in a write after half of its bytes
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Fate { Works, Fails, Halved, Killed };

fs::path PathOf(int descriptor)
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

// Without its orders the disk could not fail where a test asks, and that test would pass for nothing: so it stops.
[[noreturn]] void Refuse(const char* name)
{
    std::fprintf(stderr, "FailingDisk: %s is missing or malformed\n", name);
    std::abort();
}

const char* Setting(const char* name)
{
    const char* const value = std::getenv(name);
    if (!value)
        Refuse(name);
    return value;
}

int FaultAt()
{
    const char* const text = Setting("FAULT_AT");
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < 0 || number > INT_MAX)
        Refuse("FAULT_AT");
    return static_cast<int>(number);
}

Fate NextFate(const char* call, const fs::path& file, bool needsRoom)
{
    static int count = 0;
    const char* const folder = std::getenv("FAULT_FOLDER");
    if (!folder || file.empty() || !fs::absolute(file).native().starts_with(folder))
        return Fate::Works;
    std::fprintf(stderr, "disk: %s %s\n", call, file.filename().c_str());

    static const int faultAt = FaultAt();
    static const std::string_view kind = Setting("FAULT_KIND");
    if (++count != faultAt)
        return kind == "full" && count > faultAt && needsRoom ? Fate::Fails : Fate::Works;
    return kind == "kill" ? Fate::Killed : kind == "short" ? Fate::Halved : Fate::Fails;
}

bool Survives(Fate fate)
{
    if (fate == Fate::Killed)
        std::raise(SIGKILL);
    if (fate == Fate::Fails)
        errno = ENOSPC;
    return fate != Fate::Fails;
}

#define REAL(call) reinterpret_cast<decltype(&call)>(dlsym(RTLD_NEXT, #call))

int Open(const char* path, int flags, std::va_list more)
{
    const mode_t mode = flags & O_CREAT || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(more, mode_t) : 0;
    return Survives(NextFate("open", path, flags & O_CREAT)) ? openat(AT_FDCWD, path, flags, mode) : -1;
}

ssize_t Write(int descriptor, size_t size, auto write)
{
    const Fate fate = NextFate("write", PathOf(descriptor), true);
    const ssize_t written = fate == Fate::Fails ? -1 : write(fate == Fate::Works ? size : (size + 1) / 2);
    return Survives(fate) ? written : -1;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    std::va_list more;
    va_start(more, flags);
    const int descriptor = Open(path, flags, more);
    va_end(more);
    return descriptor;
}

[[gnu::alias("open")]] int open64(const char* path, int flags, ...);

ssize_t write(int descriptor, const void* bytes, size_t size)
{
    return Write(descriptor, size, [&](size_t count) { return REAL(write)(descriptor, bytes, count); });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    return Write(descriptor, size, [&](size_t count) { return REAL(pwrite64)(descriptor, bytes, count, offset); });
}

int fsync(int descriptor)
{
    return Survives(NextFate("sync", PathOf(descriptor), true)) ? REAL(fsync)(descriptor) : -1;
}

[[gnu::alias("fsync")]] int fdatasync(int descriptor);

// A descriptor is given up even when closing it fails.
int close(int descriptor)
{
    const Fate fate = NextFate("close", PathOf(descriptor), false);
    const int result = REAL(close)(descriptor);
    return Survives(fate) ? result : -1;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    return Survives(NextFate("rename", to, true)) ? REAL(renameat2)(fromFolder, from, toFolder, to, flags) : -1;
}

int rename(const char* from, const char* to) noexcept
{
    return Survives(NextFate("rename", to, true)) ? REAL(rename)(from, to) : -1;
}

int unlink(const char* path) noexcept
{
    return Survives(NextFate("unlink", path, false)) ? REAL(unlink)(path) : -1;
}

} // extern "C"
