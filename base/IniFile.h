// product.ini, and the folders around it.
#pragma once

#include "platform/system/Profile.h"
#include "platform/system/String.h"

#include <optional>

// One INI file in UTF-8, UTF-16 or GBK. It is read once, at the first question, so keep the object for one job and no
// longer. A missing file has no keys; one that is there and cannot be read throws Error.
class CIniFile {
public:
    explicit CIniFile(CString path) : m_path(std::move(path)) {}

    // -1 when the key is missing or has no value.
    int GetInt(const CString& section, const CString& key) const;
    // Empty when the key is missing.
    CString ReadString(const CString& section, const CString& key) const;

    // These say whether the value reached the file.
    bool WriteInt(const CString& section, const CString& key, int value);
    bool WriteString(const CString& section, const CString& key, const CString& value);

private:
    CString m_path;
    mutable std::optional<Profile> m_content;
};

// The data folder, ending in "/".
CString GetConfigFolder();
CString GetProductIniPath();
// The folder of the module's own library, ending in "/".
CString GetModuleFolder();
