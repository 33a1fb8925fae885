#include "workproc/WorkProcDraw.h"

#include "base/StringUtil.h"
#include "model/RecordSearch.h"
#include "model/WorkingProcedureRec.h"

#include <optional>

CWorkProcDrawList g_WorkProcDrawList;

namespace {

constexpr int kProcedureFields = 4;
constexpr int kServiceFields = 5;

// Nothing is escaped in these texts, so surplus fields are taken to be parts of the name, which comes first.
std::optional<CStringArray> NameAndFields(const CString& text, const CString& separator, int count)
{
    CStringArray fields = Split(text, separator);
    if (fields.GetSize() < count)
        return std::nullopt;
    const auto nameEnd = fields.end() - (count - 1);
    fields.front() = Join(CStringArray(fields.begin(), nameEnd), L",");
    fields.erase(fields.begin() + 1, nameEnd);
    return fields;
}

CString WithoutBrackets(const CString& field)
{
    return field.Mid(1, std::max(field.GetLength() - 2, 0));
}

CCoefficien CoefficientOf(const CString& code)
{
    CCoefficien coefficient;
    g_CoefficienList.FindCoefficienByName(code, coefficient);
    return coefficient;
}

// The "label=value" items in the order of the labels; nothing when one is missing.
std::optional<CString> InLabelOrder(const CString& items, const CString& labels)
{
    const CStringArray given = Split(items, L";");
    CString ordered;
    for (const CString& label : Split(labels, L";")) {
        const auto item = std::ranges::find_if(given, [&](const CString& text) {
            const int equals = text.Find(L'=');
            return (equals < 0 ? text : text.Left(equals)).EqualsNoCase(label);
        });
        if (item == given.end())
            return std::nullopt;
        ordered += *item + L';';
    }
    return ordered;
}

bool HaveAsManyItems(const CString& a, const CString& b)
{
    return Split(a, L";").size() == Split(b, L";").size();
}

std::optional<CString> CanonicalText(const CWorkProcDraw& definition, const CString& text, CString& failedLineType)
{
    if (NameAndFields(text, L",", kProcedureFields)) {
        CWorkingProcedureRecord procedure;
        definition.ParseWkProc(text, procedure);
        const CCoefficien coefficient = CoefficientOf(procedure.Code);
        if (!HaveAsManyItems(procedure.Parameters, coefficient.Parameters) ||
            !HaveAsManyItems(procedure.Keys, coefficient.Keys))
            return std::nullopt;
        const auto parameters = InLabelOrder(procedure.Parameters, coefficient.Parameters);
        const auto keys = InLabelOrder(procedure.Keys, coefficient.Keys);
        if (parameters && keys)
            return ProcedureText(procedure.Name, procedure.Code, *parameters, *keys);
    }
    failedLineType = definition.m_LineTypeNM;
    return std::nullopt;
}

} // namespace

void CWorkProcDraw::GetWorkingProcedure(CArray<CWorkingProcedureRecord>& procedures) const
{
    for (const CString& text : m_ProcStrings)
        ParseWkProc(text, procedures.emplace_back());
}

void CWorkProcDraw::ParseWkProc(const CString& text, CWorkingProcedureRecord& procedure) const
{
    const auto fields = NameAndFields(text, L",", kProcedureFields);
    if (!fields)
        return;
    procedure.Name = (*fields)[0];
    procedure.Code = (*fields)[1];
    procedure.Parameters = WithoutBrackets((*fields)[2]);
    procedure.Keys = WithoutBrackets((*fields)[3]);
    procedure.LineType = m_LineTypeNM;
    procedure.RecordText1 = m_RecordText1;
    procedure.RecordText2 = m_RecordText2;
    if (procedure.CoefficientText.IsEmpty())
        procedure.CoefficientText = CoefficientOf(procedure.Code).CoefficientText;
}

void CWorkProcDraw::ParseService(const CString& text, CServiceProcessstateRecord& service)
{
    const auto fields = NameAndFields(text, L"@", kServiceFields);
    if (!fields)
        return;
    service.Name = (*fields)[0];
    service.Code = (*fields)[1];
    service.Parameters = WithoutBrackets((*fields)[2]);
    service.Keys = WithoutBrackets((*fields)[3]);
    service.Extra = WithoutBrackets((*fields)[4]);
}

int CWorkProcDrawList::FindByName(const CString& name) const
{
    const auto found = std::ranges::find_if(*this, HasText(&CWorkProcDraw::m_ItemNM, name));
    return found == end() ? -1 : static_cast<int>(found - begin());
}

int CWorkProcDrawList::FindByName(const CString& name, CWorkProcDraw& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CWorkProcDraw::m_ItemNM, name));
}

int CWorkProcDrawList::FindByLineType(const CString& lineType, CWorkProcDraw& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CWorkProcDraw::m_LineTypeNM, lineType));
}

void CWorkProcDrawList::Add(const CWorkProcDraw& definition)
{
    const auto isDuplicate = [&](const CWorkProcDraw& held) {
        return held.m_Unit.EqualsNoCase(definition.m_Unit) ||
               (held.m_LineTypeNM.EqualsNoCase(definition.m_LineTypeNM) &&
                held.m_DupKey.EqualsNoCase(definition.m_DupKey) &&
                (!definition.m_DupByName || held.m_ItemNM.EqualsNoCase(definition.m_ItemNM)));
    };
    if (std::ranges::none_of(*this, isDuplicate))
        push_back(definition);
}

int CWorkProcDrawList::VerifyWkProcDraw(CString& failedLineType, int mode)
{
    constexpr int kServiceMode = 1;
    for (CWorkProcDraw& definition : *this) {
        CStringArray rebuilt;
        if (mode != kServiceMode) {
            for (const CString& text : definition.m_ProcStrings) {
                const auto canonical = CanonicalText(definition, text, failedLineType);
                if (!canonical)
                    return 0;
                rebuilt.Add(*canonical);
            }
        }
        definition.m_ProcStrings = std::move(rebuilt);
    }
    return 1;
}
