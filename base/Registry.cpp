#include "base/Registry.h"

#include "platform/system/Files.h"

namespace {

constexpr int kLongestText = 99;

} // namespace

int CRegistry::Hold(const std::optional<RegistryKey>& key)
{
    if (key)
        m_key = key;
    return key.has_value();
}

int CRegistry::Open(const CString& name)
{
    return m_key && Hold(m_key->open(name));
}

int CRegistry::Create(const CString& name)
{
    return m_key && Hold(m_key->create(name));
}

int CRegistry::ReadString(const CString& name, CString& value) const
{
    const auto stored = m_key ? m_key->read(name) : std::nullopt;
    if (!stored || stored->GetLength() > kLongestText)
        return 0;
    value = *stored;
    return 1;
}

int CRegistry::ReadInt(const CString& name, int& value) const
{
    CString text;
    if (!ReadString(name, text))
        return 0;
    value = text.ToInt();
    return 1;
}

int CRegistry::WriteString(const CString& name, const CString& value) const
{
    return m_key && m_key->write(name, value);
}

int CRegistry::WriteInt(const CString& name, int value) const
{
    return WriteString(name, Format(L"%d", value));
}

int CRegistry::DeleteValue(const CString& name) const
{
    return m_key && DeleteValue(*m_key, name);
}

int CRegistry::DeleteValue(const RegistryKey& key, const CString& name)
{
    return key.remove(name);
}

int CRegistry::SaveKey(const CString& file) const
{
    return m_key && m_key->save(ToPath(file));
}

int CRegistry::RestoreKey(const CString& file) const
{
    return m_key && m_key->restore(ToPath(file));
}
