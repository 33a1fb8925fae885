#include "base/IniFile.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"

namespace {

constexpr int kLongestValue = 1299;

} // namespace

int CIniFile::GetInt(const CString& section, const CString& key) const
{
    const CString value = ReadString(section, key);
    return value.IsEmpty() ? -1 : value.ToInt();
}

CString CIniFile::ReadString(const CString& section, const CString& key) const
{
    if (!m_content)
        m_content = Profile::Load(ToPath(m_path));
    return m_content->find(section, key).value_or(CString()).Left(kLongestValue);
}

bool CIniFile::WriteInt(const CString& section, const CString& key, int value)
{
    return WriteString(section, key, Format(L"%d", value));
}

bool CIniFile::WriteString(const CString& section, const CString& key, const CString& value)
{
    try {
        Profile content = Profile::Load(ToPath(m_path));
        content.set(section, key, value);
        content.save(ToPath(m_path));
        m_content = std::move(content);
        return true;
    } catch (const Error&) {
        return false;
    }
}

CString GetConfigFolder()
{
    return ToText(DataFolder() / "");
}

CString GetProductIniPath()
{
    return GetConfigFolder() + L"product.ini";
}

CString GetModuleFolder()
{
    return ToText(LibraryFolder() / "");
}
