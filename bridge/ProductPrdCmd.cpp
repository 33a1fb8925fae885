/*
 * Guards the report and the two ways of opening a drawing with RequireLoadedModule, then leaves
 * the work to CPrdCommand and CFileUtil.
 */
#include "bridge/ProductPrdCmd.h"
#include "bridge/Loading.h"

#include "cadutil/FileUtil.h"
#include "frame/PrdCommand.h"

namespace Tolvex {

void ProductPrdCmd::Report()
{
    RequireLoadedModule();
    CPrdCommand::Report();
}

bool ProductPrdCmd::OpenPrdDwg(const CString& path)
{
    RequireLoadedModule();
    return CFileUtil::OpenPrdDwg(path);
}

bool ProductPrdCmd::OpenOrActiveDocment(const CString& fielName)
{
    RequireLoadedModule();
    // Any status other than eOk becomes false, so the reason is lost here.
    return CFileUtil::OpenOrActiveDocment(fielName) == Acad::eOk;
}

} // namespace Tolvex
