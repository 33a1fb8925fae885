#include "bridge/Common.h"
#include "bridge/Loading.h"

#include "cadutil/CADUtil.h"
#include "cadutil/TKUtil.h"
#include "cadutil/TextUtil.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/system/Encoding.h"
#include "workproc/WkProcUtil.h"

#include <cstring>

namespace Tolvex {

void Common::SendCMD(const wchar_t* cmd)
{
    if (!cmd)
        return;
    RequireLoadedModule();
    acutPrintf(cmd);
    acDocManagerPtr()->sendStringToExecute(&CurrentDocument(), cmd);
}

void Common::ModifyCADFrame(const CString& frameName)
{
    CCADUtil::ModifyCADFrame(frameName);
}

int Common::PickTextStr(CString& PickStr)
{
    RequireLoadedModule();
    PickStr.Empty();
    CTextUtil::PickTextStr(PickStr);
    return 1;
}

int Common::PickLineStyleStr(CString& PickStr)
{
    RequireLoadedModule();
    PickStr.Empty();
    CWkProcUtil::PickLineStyleStr(PickStr);
    return 1;
}

const char16_t* TextUtilCLR::ToUnmanagedUnicode(const wchar_t* str)
{
    if (!str)
        return nullptr;
    static std::u16string copy;
    const std::string bytes = CodePage("UTF-16LE").encode(str).value_or("");
    copy.resize(bytes.size() / sizeof(char16_t));
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    return copy.c_str();
}

std::vector<CString> TextUtilCLR::GetAllTextStyleName()
{
    RequireLoadedModule();
    CStringArray names;
    CTextUtil::GetAllTextStyleName(names);
    return names;
}

std::vector<CString> TKUtilCLR::GetTextByTK()
{
    RequireLoadedModule();
    CStringArray texts;
    for (const CTKInfo& frame : CTKUtil::GetTKInfo())
        texts.Append(frame.m_Texts);
    return texts;
}

} // namespace Tolvex
