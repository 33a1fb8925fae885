#include "excel/WorkbookOutput.h"

#include "base/IniFile.h"
#include "platform/editor/Document.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"

#include <cerrno>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path g_workbookFolder;
CString g_nameHint;

} // namespace

void SetWorkbookFolder(const fs::path& folder)
{
    g_workbookFolder = folder;
    if (folder.empty())
        return;
    // Made, or refused with its cause, before any work is done that a failed workbook would lose. A script may put
    // its other files there first.
    const auto refuse = [&](const CString& cause) {
        throw Error(Format(L"%s: 不能作为输出文件夹 (%s)", ToText(folder), cause));
    };
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        refuse(L"这是文件，不是文件夹");
    fs::create_directories(folder, error);
    if (error)
        refuse(SystemErrorText(error.value()));
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        refuse(SystemErrorText(errno));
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
