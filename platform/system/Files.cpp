/*
 * Turns texts into paths and back, finds the program's folders, and reads and writes files. All
 * writing goes through SafeFile: the constructor opens a temporary file, write() fills it, and one
 * commit gives it the target's name. If anything throws before that, the destructor removes the
 * temporary file. A SafeFile can be committed once, since flushing closes its descriptor.
 */
#include "platform/system/Files.h"

#include "platform/system/Encoding.h"
#include "platform/system/Error.h"
#include "platform/system/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A byte of a name that is no UTF-8 stands in a text as one of the lone surrogates from U+DC80 on, which no UTF-8
// gives, so that the name finds the same file again. Shown, each is a replacement character.
constexpr wchar_t kStrayBytes = 0xDC00;

bool IsStrayByte(wchar_t character)
{
    return character >= kStrayBytes + 0x80 && character <= kStrayBytes + 0xFF;
}

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void ThrowFileError(const wchar_t* what, const fs::path& path)
{
    throw Error(Format(L"%s: %s (%s)", ToText(path), what, SystemErrorText(errno)));
}

// Saving through a link replaces the file that it names, not the link.
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    // A link that leads nowhere cannot be resolved, and the path is then used as it stands.
    const fs::path real = fs::is_symlink(path, error) ? fs::canonical(path, error) : path;
    return error ? path : real;
}

void ReadInPieces(const fs::path& path, const auto& take)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        ThrowFileError(L"无法读取文件", path);
    char buffer[1 << 18];
    // fread() gives 0 at the end and on failure alike, so ferror() has to tell them apart. A
    // folder can be opened for reading and fails only here.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get()))
        take(std::string_view(buffer, count));
    if (std::ferror(file.get()))
        ThrowFileError(L"无法读取文件", path);
}

} // namespace

bool CanBePath(const CString& text)
{
    return text.Find(L'\0') < 0;
}

fs::path ToPath(const CString& text)
{
    if (!CanBePath(text))
        throw Error(text + L": 文件名中不能有空字符 (NUL)");
    if (std::ranges::none_of(text, IsStrayByte))
        return text.Utf8();
    std::string bytes;
    for (const wchar_t character : text) {
        char encoded[4];
        // U+DCB5 becomes the single byte B5 again.
        if (IsStrayByte(character))
            bytes += static_cast<char>(character - kStrayBytes);
        else
            bytes.append(encoded, EncodeUtf8(character, encoded));
    }
    return bytes;
}

fs::path ToNativePath(const CString& text)
{
    return ToPath(text.Replaced(L"\\", L"/"));
}

CString ToText(const fs::path& path)
{
    const std::string& bytes = path.native();
    if (IsUtf8(bytes))
        return CString::FromUtf8(bytes);
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The first byte tells how long a sequence claims to be. If the sequence is not valid,
        // only that byte is stray and the next one is tried as a new start: 61 B5 2E gives "a",
        // U+DCB5 and ".".
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view sequence = std::string_view(bytes).substr(at, length);
        if (lead >= 0x80 && !IsUtf8(sequence)) {
            text += static_cast<wchar_t>(kStrayBytes + lead);
            ++at;
        } else {
            text += CString::FromUtf8(sequence).View();
            at += sequence.size();
        }
    }
    return text;
}

fs::path LibraryFolder()
{
    static const fs::path folder = [] {
        // dladdr() finds the library that an address lies in, so the anchor must be a variable of
        // this one.
        static const char anchor = 0;
        Dl_info library{};
        dladdr(&anchor, &library);
        return fs::weakly_canonical(library.dli_fname).parent_path();
    }();
    return folder;
}

fs::path ShippedFolder()
{
    return LibraryFolder().parent_path() / "share" / "ormaset";
}

std::string ReadFile(const fs::path& path)
{
    std::string bytes;
    std::error_code unknown;
    // The size only saves reallocations; a file that reports 0, as many in /proc do, is still read
    // whole.
    if (const std::uintmax_t size = fs::file_size(path, unknown); !unknown)
        bytes.reserve(size);
    ReadInPieces(path, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

SafeFile::SafeFile(const fs::path& target) : m_target(Resolved(target))
{
    struct stat earlier {};
    const bool replacing = stat(m_target.c_str(), &earlier) == 0;
    // The rename would put a plain file in the place of a device or a pipe.
    if (replacing && !S_ISREG(earlier.st_mode))
        throw Error(ToText(m_target) + L": 无法写入文件 (不是普通文件)");
    // A rename needs write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (replacing && access(m_target.c_str(), W_OK) != 0)
        fail();
    for (int attempt = 0; m_descriptor < 0; ++attempt) {
        // It lies beside the target because a rename cannot cross file systems. O_EXCL refuses a
        // name in use, and the next number is tried.
        m_temporary = m_target.parent_path() / Format(L".ormaset-%d-%d.tmp", getpid(), attempt).Utf8();
        m_descriptor = open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST)
            fail();
    }
    if (replacing)
        fchmod(m_descriptor, earlier.st_mode & 07777); // Some file systems have no modes; that is no reason to stop.
}

SafeFile::~SafeFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

void SafeFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            fail();
    }
}

void SafeFile::flush()
{
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file. The descriptor is given up first, so that the destructor does not close
    // it again.
    if (fsync(m_descriptor) != 0 || close(std::exchange(m_descriptor, -1)) != 0)
        fail();
}

void SafeFile::commit()
{
    flush();
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        fail();
    // The name is no longer ours, so the destructor must not unlink it.
    m_temporary.clear();
}

bool SafeFile::commitIfNew()
{
    flush();
    if (renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(), RENAME_NOREPLACE) != 0) {
        // Some network file systems cannot rename on that condition.
        if (access(m_target.c_str(), F_OK) == 0)
            return false;
        if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            fail();
    }
    m_temporary.clear();
    return true;
}

void SafeFile::fail() const
{
    ThrowFileError(L"无法写入文件", m_target);
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    SafeFile file(path);
    file.write(bytes);
    file.commit();
}

fs::path WriteNewFile(const fs::path& path, std::string_view bytes)
{
    for (int number = 1;; ++number) {
        fs::path candidate = path;
        if (number > 1)
            candidate.replace_filename(path.stem().string() + '-' + std::to_string(number) + path.extension().string());
        // This only saves useless writing, and counts a link that leads nowhere as taken. A name
        // taken after it makes commitIfNew() give false, and the next number is tried.
        if (struct stat taken{}; lstat(candidate.c_str(), &taken) == 0)
            continue;
        SafeFile file(candidate);
        file.write(bytes);
        if (file.commitIfNew())
            return candidate;
    }
}

void CopyFile(const fs::path& source, const fs::path& target)
{
    SafeFile file(target);
    ReadInPieces(source, [&file](std::string_view piece) { file.write(piece); });
    file.commit();
}
