#include "platform/system/TempFolder.h"

#include "platform/system/Error.h"

#include <cstdlib>

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "ormaset-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error(CString::FromUtf8(pattern) + L": 无法建立临时文件夹");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
