/*
 * Holds the three shared catalogues and their searches. Each search is a test on one record, given
 * to a helper that copies the first match or all matches, or to any_of when only a yes or no is
 * needed. First matches depend on the order of the list, so reordering a catalogue can change what
 * is found.
 */
#include "model/Catalogues.h"

#include "model/RecordSearch.h"

CMatCategoryRecordList g_MatRecList;
CProcessStateRecordList g_StateRecList;
CSurfaceRecordList g_SurfaceRecList;

int CMatCategoryRecordList::FindBYChnName(const CString& name, CMatCategoryRecord& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CMatCategoryRecord::Name, name));
}

int CMatCategoryRecordList::FindBYDisplayName(const CString& text, CMatCategoryRecord& found) const
{
    // With several names that begin alike, the earliest record wins, not the closest in length.
    return CopyFirstMatch(*this, found, [&](const auto& material) { return material.Name.StartsWith(text); });
}

int CMatCategoryRecordList::FindByCD(const CString& code, CMatCategoryRecord& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CMatCategoryRecord::Code, code));
}

int CMatCategoryRecordList::FindByStr(const CString& text, CMatCategoryRecord& found) const
{
    // The search is turned round here: the record's name is looked for inside the text. If AB
    // stands before ABC in the list, the text "ABC-1" finds AB. A record with an empty name would
    // match every text.
    return CopyFirstMatch(*this, found, [&](const auto& material) { return text.Contains(material.Name); });
}

int CMatCategoryRecordList::IsHase(const CString& name) const
{
    return std::ranges::any_of(*this, HasText(&CMatCategoryRecord::Name, name));
}

void CMatCategoryRecordList::FindByPY(const CString& text, CMatCategoryRecordList& found,
                                      int withoutMultiMaterial) const
{
    CopyAllMatches(*this, found, PinyinOrNameContains(text));
    // Narrows the matches already copied to found; this list itself is left as it is.
    if (withoutMultiMaterial)
        found.DelMultMat();
}

void CMatCategoryRecordList::FindMultMat(CMatCategoryRecordList& found, int multiMaterial) const
{
    // The negations reduce both flags to zero or not zero, so a record with 2 matches a request
    // for 1, which a plain comparison would miss.
    CopyAllMatches(*this, found, [&](const auto& material) { return !material.IsMultiMaterial == !multiMaterial; });
}

void CMatCategoryRecordList::DelMultMat()
{
    // The list is both source and output, so CopyAllMatches must not empty its output before it
    // has read the source.
    FindMultMat(*this, 0);
}

int CProcessStateRecordList::FindByName(const CString& name, CProcessStateRecord& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CProcessStateRecord::Name, name));
}

int CProcessStateRecordList::FindByCD(const CString& code, CProcessStateRecord& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CProcessStateRecord::Code, code));
}

int CProcessStateRecordList::FindByDisplayName(const CString& text, CProcessStateRecord& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CProcessStateRecord::DisplayName, text));
}

int CProcessStateRecordList::FindByNameAndCD(const CString& name, const CString& code, CProcessStateRecord& found) const
{
    return CopyFirstMatch(*this, found, HasNameAndCode(name, code));
}

int CProcessStateRecordList::FindByShapeType(int shapeType, CProcessStateRecord& found) const
{
    // Several kinds may share a shape type; the first in the list stands for them.
    return CopyFirstMatch(*this, found, [&](const auto& kind) { return kind.ShapeType == shapeType; });
}

void CProcessStateRecordList::FindByPY(const CString& text, CProcessStateRecordList& found) const
{
    CopyAllMatches(*this, found, PinyinOrNameContains(text));
}

int CSurfaceRecordList::FindByCD(const CString& code, CSurfaceRecord& found) const
{
    return CopyFirstMatch(*this, found, HasText(&CSurfaceRecord::Code, code));
}

void CSurfaceRecordList::FindByPY(const CString& text, CSurfaceRecordList& found) const
{
    CopyAllMatches(*this, found, PinyinOrNameContains(text));
}

int CSurfaceRecordList::IsHase(const CString& text) const
{
    // Looser than the materials' IsHase, which wants the whole name: here a beginning is enough,
    // and an empty text holds as soon as the list has one surface.
    return std::ranges::any_of(*this, [&](const auto& surface) {
        return surface.PinyinCode.StartsWith(text) || surface.Name.StartsWith(text);
    });
}
