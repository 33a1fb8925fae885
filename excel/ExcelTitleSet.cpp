/*
 * Takes apart one title token of product.ini and adds up the columns of a title list. ParseTitle
 * cuts off the span at the semicolon, lets SplitBracketed part the key from its texts, and looks
 * up the key's meaning, so that other code can compare an enum value and not a string.
 */
#include "excel/ExcelTitleSet.h"

#include "base/StringUtil.h"
#include "platform/system/Error.h"
#include "platform/workbook/CellRange.h"

#include <unordered_map>

namespace {

TitleKey MeaningOf(const CString& key)
{
    using enum TitleKey;
    static const std::unordered_map<CString, TitleKey, NoCaseHash, NoCaseEqual> meanings = {
        {L"UsePosition", UsePosition},
        {L"ProcessState", ProcessState},
        {L"MatCategory", MatCategory},
        {L"Surface", Surface},
        {L"Thickness", Thickness},
        {L"StoneCode", StoneCode},
        {L"ProductCode", ProductCode},
        {L"ProductCodePre", ProductCodePre},
        {L"ProductCodeNo", ProductCodeNo},
        {L"L", L},
        {L"W", W},
        {L"H", H},
        {L"LS1", LS1},
        {L"LS2", LS2},
        {L"LS3", LS3},
        {L"LS5", LS5},
        {L"H1", H1},
        {L"H2", H2},
        {L"B1", B1},
        {L"B2", B2},
        {L"number", Number},
        {L"Area", Area},
        {L"ValidArea", ValidArea},
        {L"BoxNo", BoxNo},
        {L"Note", Note},
        {L"Remark", Remark},
        {L"Index", Index},
        {L"MatCategoryUnit", MatCategoryUnit},
        {L"DanWei", DanWei},
        {L"ProcName", ProcName}};
    const auto found = meanings.find(key);
    // A key that is not in the table is no error; its title keeps its columns and caption, with
    // the meaning Unknown.
    return found == meanings.end() ? Unknown : found->second;
}

CString FieldOrEmpty(const CStringArray& fields, int index)
{
    return index < fields.GetSize() ? fields[index] : CString();
}

} // namespace

std::pair<CString, CString> SplitBracketed(const CString& token)
{
    const CStringArray fields = Split(token, L"(");
    // Code(编号) is split into Code and 编号), and the last character is dropped below.
    const CString bracketed = FieldOrEmpty(fields, 1);
    return {FieldOrEmpty(fields, 0), bracketed.Left(bracketed.GetLength() - 1)};
}

void CExcelTitleSet::ParseTitle(const CString& token)
{
    const CStringArray fields = Split(token, L";");
    if (FieldOrEmpty(fields, 0).IsEmpty())
        throw Error(L"有空的列标题");
    // L and L; both take one column, while L;0 takes none.
    Span = FieldOrEmpty(fields, 1).IsEmpty() ? 1 : fields[1].ToInt();
    if (Span > kLastSheetColumn)
        throw Error(L"列标题占的列数过多: " + token);

    // L(长,mm);2 gives the key L, the caption 长, the extra text mm and a span of 2.
    const auto [key, texts] = SplitBracketed(fields[0]);
    const CStringArray parts = Split(texts, L",");
    Key = key;
    Meaning = MeaningOf(key);
    Caption = FieldOrEmpty(parts, 0);
    ExtraText = FieldOrEmpty(parts, 1);
}

int ColumnCount(const TitleList& titles)
{
    int count = 0;
    for (const CExcelTitleSet& title : titles)
        count += title.Width();
    return count;
}
