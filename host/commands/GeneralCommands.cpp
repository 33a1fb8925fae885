// Commands for the command line, the drawings that are open, and their texts.
#include "bridge/Common.h"
#include "bridge/ProductPrdCmd.h"
#include "host/commands/Commands.h"
#include "host/commands/Json.h"

using namespace Tolvex;

namespace {

void AddOpenCommand(const wchar_t* name, const wchar_t* key, bool (ProductPrdCmd::*open)(const CString&))
{
    const auto run = [=](CommandKeys& keys) {
        // The rest of a script must not run on the wrong drawing.
        if (const CString path = OnlyKey(keys, key); !(ProductPrdCmd().*open)(path))
            throw Error(path + L": 无法打开图纸");
        PrintJson(true);
    };
    AddCommand(name, run, ACRX_CMD_SESSION);
}

void PrintPick(int (*pick)(CString&))
{
    CString text;
    pick(text);
    PrintJson({{"PickStr", text}});
}

} // namespace

void AddGeneralCommands()
{
    AddCommand(L"SendCMD", [](CommandKeys& keys) { Common::SendCMD(OnlyKey(keys, L"cmd").GetString()); });
    AddCommand(L"ModifyCADFrame", [](CommandKeys& keys) { Common::ModifyCADFrame(OnlyKey(keys, L"frameName")); });
    AddCommand(L"PickTextStr", [] { PrintPick(Common::PickTextStr); });
    AddCommand(L"PickLineStyleStr", [] { PrintPick(Common::PickLineStyleStr); });
    AddCommand(L"GetAllTextStyleName", [] { PrintJson(TextUtilCLR::GetAllTextStyleName()); });
    AddCommand(L"GetTextByTK", [] { PrintJson(TKUtilCLR::GetTextByTK()); });
    AddOpenCommand(L"OpenPrdDwg", L"path", &ProductPrdCmd::OpenPrdDwg);
    AddOpenCommand(L"OpenOrActiveDocment", L"fielName", &ProductPrdCmd::OpenOrActiveDocment);
}
