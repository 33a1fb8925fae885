#include "cadutil/FileUtil.h"

#include "base/StringUtil.h"
#include "platform/editor/Document.h"
#include "platform/editor/FrontEnd.h"
#include "platform/editor/Output.h"
#include "platform/system/Files.h"

#include <algorithm>

#include <fnmatch.h>

namespace fs = std::filesystem;

namespace {

bool AnyEntryMatches(const fs::path& pattern)
{
    const std::string name = ToText(pattern.filename()).Replaced(L"[", L"[[]").Utf8();
    std::error_code error;
    const fs::directory_iterator folder(pattern.has_parent_path() ? pattern.parent_path() : ".", error);
    return std::ranges::any_of(folder, [&](const fs::directory_entry& entry) {
        return fnmatch(name.c_str(), entry.path().filename().c_str(), 0) == 0;
    });
}

} // namespace

int CFileUtil::IsFileExists(const CString& path)
{
    std::error_code error;
    return fs::exists(ToNativePath(path), error) ||
           ((path.Contains(L"*") || path.Contains(L"?")) && AnyEntryMatches(ToNativePath(path)));
}

int CFileUtil::MakeDir(const CString& path)
{
    const fs::path folder = ToNativePath(path).parent_path();
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);
    return !error;
}

int CFileUtil::SelectFile(const CString& filter, const CString& title, int single, CStringArray& paths)
{
    CStringArray fields = Split(single ? L"图片(*.jpg)|*.jpg" : filter, L"|");
    fields.resize(2);
    const CStringArray chosen = acedGetFiles({single ? CString() : title, fields[0], fields[1], !single});
    paths.Append(chosen);
    return !chosen.IsEmpty();
}

Acad::ErrorStatus CFileUtil::OpenOrActiveDocment(const CString& path)
{
    const fs::path file = DrawingPath(path);
    std::error_code error;
    if (!fs::exists(file, error))
        return Acad::eFileNotFound;
    for (const auto& document : acDocManagerPtr()->documents())
        if (fs::equivalent(ToPath(document->fileName()), file, error))
            return acDocManagerPtr()->activateDocument(document.get());
    return acDocManagerPtr()->appContextOpenDocument(ToText(file));
}

bool CFileUtil::OpenPrdDwg(const CString& path)
{
    return acDocManagerPtr()->isApplicationContext() && acDocManagerPtr()->appContextOpenDocument(path) == Acad::eOk;
}
