/*
 * Turns a line of section ERPExportSet into a shape type with its titles, and looks such sets up
 * by name or shape type. init passes the key's value to SetTitle, which makes one CERPTitleSet
 * from each token.
 */
#include "excel/ERPExportSet.h"

#include "base/IniFile.h"
#include "base/StringUtil.h"
#include "excel/ExcelTitleSet.h"
#include "model/RecordSearch.h"

#include <ranges>
#include <tuple>

CERPExportSetList g_ERPExportSetList;

void CERPTitleSet::ParseTitle(const CString& token)
{
    std::tie(Name, Title) = SplitBracketed(token);
}

int CERPExportSet::init(const CIniFile& ini, const CString& key)
{
    // With the key ShapeType3 the prefix goes and 3 is left. It is set even when the key has no
    // value and init gives 0.
    ShapeType = key.Replaced(L"ShapeType", L"").ToInt();
    const CString titles = ini.ReadString(L"ERPExportSet", key);
    SetTitle(titles);
    return !titles.IsEmpty();
}

void CERPExportSet::SetTitle(const CString& titles)
{
    for (const CString& token : Split(titles, L"|"))
        Titles.emplace_back(token);
}

int CERPExportSetList::FindByName(const CString& name, CERPExportSet& found) const
{
    return CopyFirstMatch(*this | std::views::reverse, found, HasText(&CERPExportSet::Name, name));
}

int CERPExportSetList::FindByShapeType(int shapeType, CERPExportSet& found) const
{
    return CopyFirstMatch(*this | std::views::reverse, found,
                          [&](const auto& set) { return set.ShapeType == shapeType; });
}
