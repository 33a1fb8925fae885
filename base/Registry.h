#pragma once

#include "platform/system/RegistryKey.h"
#include "platform/system/String.h"

#include <optional>

// Walks down the registry one key at a time. Every operation gives 1 or 0, and a failure leaves the held key and the
// outputs as they were.
class CRegistry {
public:
    explicit CRegistry(const RegistryKey& root) : m_key(root) {}

    void Close() { m_key.reset(); }
    // On success the key below becomes the held one.
    int Open(const CString& name);
    int Create(const CString& name);

    // Fails for a text of more than 99 characters.
    int ReadString(const CString& name, CString& value) const;
    int ReadInt(const CString& name, int& value) const;
    int WriteString(const CString& name, const CString& value) const;
    int WriteInt(const CString& name, int value) const;
    int DeleteValue(const CString& name) const;
    static int DeleteValue(const RegistryKey& key, const CString& name);

    int SaveKey(const CString& file) const;
    int RestoreKey(const CString& file) const;

private:
    int Hold(const std::optional<RegistryKey>& key);

    std::optional<RegistryKey> m_key;
};
