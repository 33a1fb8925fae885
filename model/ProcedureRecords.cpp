/*
 * Finds service records by one field or two, and spells services and procedures as delimited
 * texts. The finders differ only in the condition that they hand to CopyFirstMatch or
 * CopyAllMatches.
 */
#include "model/ProcedureRecords.h"

#include "model/RecordSearch.h"

using Service = CServiceProcessstateRecord;

CServiceProcessstateRecordList g_ServiceRecList;

CString CServiceProcessstateRecord::ToText(int count) const
{
    // Only the bare key is replaced: with a count of 3, Count becomes Count=||3; while Count=5;
    // stays as it is. The other names that IsCountKey accepts are not filled in here.
    const CString keys = Keys.EqualsNoCase(L"Count") ? KeyWithCount(Keys, count) : Keys;
    return Format(L"%s@%s@(%s)@(%s)@(%s)", Name, Code, Parameters, keys, Extra);
}

int CServiceProcessstateRecordList::FindByCD(const CString& code, Service& found) const
{
    return CopyFirstMatch(*this, found, HasText(&Service::Code, code));
}

int CServiceProcessstateRecordList::FindByDisplayName(const CString& text, Service& found) const
{
    return CopyFirstMatch(*this, found, HasText(&Service::DisplayName, text));
}

int CServiceProcessstateRecordList::FindByName(const CString& name, Service& found) const
{
    return CopyFirstMatch(*this, found, HasText(&Service::Name, name));
}

int CServiceProcessstateRecordList::FindByNameAndCD(const CString& name, const CString& code, Service& found) const
{
    return CopyFirstMatch(*this, found, HasNameAndCode(name, code));
}

int CServiceProcessstateRecordList::FindByPY(const CString& text, CServiceProcessstateRecordList& found) const
{
    return CopyAllMatches(*this, found, PinyinOrNameContains(text));
}

CString KeyWithCount(const CString& key, int count)
{
    return Format(L"%s=||%d;", key, count);
}

CString ProcedureText(const CString& name, const CString& code, const CString& parameters, const CString& keys)
{
    return Format(L"%s,%s,(%s),(%s)", name, code, parameters, keys);
}

bool IsCountKey(const CString& key)
{
    return key.EqualsNoCase(L"Count") || key.EqualsNoCase(L"GUO") || key.EqualsNoCase(L"Times");
}

// Meant for a single parameter, since only the first bracket is looked at. Without a bracket the
// answer is false.
bool HasPlaceholder(const CString& parameter)
{
    const int bracket = parameter.Find(L'[');
    return bracket >= 0 && parameter[bracket + 1] != L']';
}
