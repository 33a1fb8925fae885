// The per-user registry: a tree of keys with named values. It is kept as registry.ini in the data folder, a section
// for each key, such as [Software\Tesselyn\SysSet], so that a user can set a value with any editor.
#pragma once

#include "platform/system/String.h"

#include <filesystem>
#include <optional>

// Names one key; it holds nothing open. The changing operations say whether the change reached the disk.
class RegistryKey {
public:
    // The root of the user's tree.
    RegistryKey() = default;

    std::optional<RegistryKey> open(const CString& name) const;
    std::optional<RegistryKey> create(const CString& name) const;

    std::optional<CString> read(const CString& name) const;
    bool write(const CString& name, const CString& value) const;
    bool remove(const CString& name) const;

    // Writes the key with everything below it to a new file; replaces them by the content of such a file.
    bool save(const std::filesystem::path& file) const;
    bool restore(const std::filesystem::path& file) const;

private:
    RegistryKey below(const CString& name) const;
    // The path of a section from this key: empty for the key itself, nothing for a section outside it.
    std::optional<CString> relative(const CString& section) const;

    CString m_path;
};

inline const RegistryKey HKEY_CURRENT_USER;
