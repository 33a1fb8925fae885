/*
 * Lets a call continue only while the module is loaded, then calls CurrentDatabase and discards
 * its result.
 */
#include "bridge/Loading.h"

#include "frame/OrmasetApp.h"
#include "platform/editor/Document.h"
#include "platform/system/Error.h"

namespace Tolvex {

void RequireLoadedModule()
{
    if (!IsOrmasetLoaded())
        throw Error(L"Ormaset 模块没有加载：宿主须先调用 acrxEntryPoint(AcRx::kInitAppMsg, ...)，卸载之后须再次加载");
    CurrentDatabase();
}

} // namespace Tolvex
