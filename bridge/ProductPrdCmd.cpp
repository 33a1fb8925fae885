#include "bridge/ProductPrdCmd.h"

#include "cadutil/FileUtil.h"
#include "frame/PrdCommand.h"

namespace Tolvex {

void ProductPrdCmd::Report()
{
    CPrdCommand::Report();
}

bool ProductPrdCmd::OpenPrdDwg(const CString& path)
{
    return CFileUtil::OpenPrdDwg(path);
}

bool ProductPrdCmd::OpenOrActiveDocment(const CString& fielName)
{
    return CFileUtil::OpenOrActiveDocment(fielName) == Acad::eOk;
}

} // namespace Tolvex
