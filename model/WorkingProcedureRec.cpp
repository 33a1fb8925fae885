#include "model/WorkingProcedureRec.h"

#include "base/IniFile.h"
#include "base/StringUtil.h"
#include "model/RecordSearch.h"
#include "platform/system/Encoding.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"

CWorkingProcedureRecList g_WorkingProcedureRecList;
CCoefficienList g_CoefficienList;

namespace {

CStringArray ReadCatalogueLines()
{
    try {
        return Split(DecodeTextFile(ReadFile(ToPath(GetConfigFolder() + L"WorkingProcedure.txt"))), L"\n");
    } catch (const Error&) {
        return {}; // the catalogue is optional
    }
}

} // namespace

int CCoefficienList::FindCoefficienByName(const CString& name, CCoefficien& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CCoefficien::Name, name));
}

CString CWorkingProcedureRec::ToText(int count)
{
    if (CCoefficien coefficient; g_CoefficienList.FindCoefficienByName(Code, coefficient)) {
        SecondParameters = coefficient.SecondParameters;
        Parameters = coefficient.Parameters;
        SecondKeys = coefficient.SecondKeys;
        Keys = coefficient.Keys;
        CoefficientText = coefficient.CoefficientText;
    }
    return ProcedureText(Name, Code, Parameters, IsCountKey(Keys) ? KeyWithCount(Keys, count) : Keys);
}

int CWorkingProcedureRec::CountPlaceholderParams()
{
    PlaceholderCount = 0;
    if ((Parameters.IsEmpty() || SecondParameters.IsEmpty()) && (Keys.IsEmpty() || SecondKeys.IsEmpty()))
        return 1;
    for (const CString& parameter : Split(Parameters, L";"))
        if (HasPlaceholder(parameter) && PlaceholderCount++ == 0)
            FirstPlaceholderParam = parameter;
    return 1;
}

int CWorkingProcedureRec::ToRecord(CWorkingProcedureRecord& record) const
{
    record.Code = Code;
    record.Name = Name;
    record.Parameters = Parameters;
    record.Keys = Keys;
    record.Unit = Unit;
    record.CatalogText = CatalogText;
    return 1;
}

void CWorkingProcedureRecList::Load()
{
    Entries.RemoveAll();
    for (const CString& line : ReadCatalogueLines())
        if (const CString name = line.Trimmed(); !name.IsEmpty())
            Entries.Add({.Index = Entries.GetSize(), .Name = name});
}

int CWorkingProcedureRecList::FindByCD(const CString& code, CWorkingProcedureRec& found) const
{
    return CopyFirstMatch(Entries, found, HasText(&CWorkingProcedureRec::Code, code));
}

int CWorkingProcedureRecList::FindByPY(const CString& text, CArray<CWorkingProcedureRec>& found, int level,
                                       int allLevels) const
{
    return CopyAllMatches(Entries, found, [&](const CWorkingProcedureRec& entry) {
        return (allLevels || entry.Level == level) && PinyinOrNameContains(text)(entry);
    });
}

int CWorkingProcedureRecList::FindChildren(const CString& parentKey, CWorkingProcedureRecList& found) const
{
    found.Directories.RemoveAll();
    return CopyAllMatches(Entries, found.Entries, HasText(&CWorkingProcedureRec::ParentKey, parentKey));
}

int CWorkingProcedureRecList::FindChildDirs(const CString& parentKey, CWorkingProcedureRecList& found) const
{
    found.Entries.RemoveAll();
    return CopyAllMatches(Directories, found.Directories, HasText(&CWorkingProcedureRec::ParentKey, parentKey));
}
