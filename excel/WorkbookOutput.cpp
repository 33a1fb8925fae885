#include "excel/WorkbookOutput.h"

#include "base/IniFile.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"

namespace fs = std::filesystem;

namespace {

fs::path g_workbookFolder;
CString g_nameHint;

} // namespace

void SetWorkbookFolder(const fs::path& folder)
{
    g_workbookFolder = folder;
    // A script may put its other files there first. A folder that cannot be made fails the first workbook.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
}

WorkbookNameHint::WorkbookNameHint(const CString& hint) : m_earlier(std::exchange(g_nameHint, hint)) {}

WorkbookNameHint::~WorkbookNameHint()
{
    g_nameHint = m_earlier;
}

Workbook NewWorkbook(const CString& templateName, const CString& missingMessage)
{
    // A data folder that was never filled has settings without a template's name.
    if (templateName.IsEmpty())
        throw Error(Format(L"%s: 设置中没有模版的文件名 (%s)", missingMessage, GetProductIniPath()));
    const CString path = GetConfigFolder() + templateName.Replaced(L"\\", L"/");
    const std::optional<fs::path> file = FindWorkbookTemplate(ToPath(path));
    if (!file)
        throw Error(missingMessage + L": " + path);
    Workbook workbook(*file);
    if (workbook.sheetCount() == 0)
        throw Error(L"输出模版中缺少sheet: " + ToText(*file));
    return workbook;
}

void ShowWorkbook(const Workbook& workbook, const CString& title)
{
    const fs::path drawing = ToPath(CurrentDocument().fileName());
    const fs::path folder = g_workbookFolder.empty() ? drawing.parent_path() : g_workbookFolder;
    const CString hint = g_nameHint.IsEmpty() ? ToText(drawing.stem()) : g_nameHint;
    const CString name = hint.IsEmpty() ? title : title + L'-' + hint;
    ShowWorkbookFile(fs::canonical(workbook.saveAsNew(folder.empty() ? fs::current_path() : folder, name)));
}
