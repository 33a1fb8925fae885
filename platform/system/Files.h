// Reading and writing whole files. Paths use "/", and are UTF-8 on disk where their names are.
#pragma once

#include "platform/system/String.h"

#include <filesystem>
#include <string>
#include <string_view>

// False for a text with a NUL in it, which the system would take only up to there, and so name another file.
bool CanBePath(const CString& text);
// Both throw Error for a text that cannot be a path.
std::filesystem::path ToPath(const CString& text);
// For a path from a drawing or a setting, which may have been written with "\".
std::filesystem::path ToNativePath(const CString& text);
// Any name that the system holds, UTF-8 or not; ToPath gives its very bytes back.
CString ToText(const std::filesystem::path& path);

// The folder that holds our shared libraries.
std::filesystem::path LibraryFolder();
// The folder of what the program ships: dialogs/ and the default data/.
std::filesystem::path ShippedFolder();

// Throws Error, naming the file and the reason.
std::string ReadFile(const std::filesystem::path& path);

// Replaces a file whole or not at all. The bytes go to a file beside the target, which commit() flushes and renames;
// without a commit that file is removed and the target stays as it was. Every failure throws Error.
class SafeFile {
public:
    explicit SafeFile(const std::filesystem::path& target);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Unbuffered: hand over large pieces.
    void write(std::string_view bytes);
    void commit();
    // Gives false, and leaves the target alone, when it has come to exist.
    bool commitIfNew();

private:
    void flush();
    [[noreturn]] void fail() const;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
};

// One SafeFile, written in one piece.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The same, but no file is replaced: when the path is taken, NAME-2.EXT is written, and so on. Gives the path used.
std::filesystem::path WriteNewFile(const std::filesystem::path& path, std::string_view bytes);
// One SafeFile, with the bytes of another file.
void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);
