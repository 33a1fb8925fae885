#include "bridge/ProductPrdCmd.h"

#include "cadutil/FileUtil.h"

namespace Tolvex {

bool ProductPrdCmd::OpenPrdDwg(const CString& path)
{
    return CFileUtil::OpenPrdDwg(path);
}

bool ProductPrdCmd::OpenOrActiveDocment(const CString& fielName)
{
    return CFileUtil::OpenOrActiveDocment(fielName) == Acad::eOk;
}

} // namespace Tolvex
