#include "platform/system/TempFolder.h"

#include "platform/system/Error.h"

#include <cerrno>
#include <cstdlib>

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "ormaset-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error(Format(L"%s: 无法建立临时文件夹 (%s)", CString::FromUtf8(pattern), SystemErrorText(errno)));
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
