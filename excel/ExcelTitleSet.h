// One column of a bill or of its amount table, as product.ini describes it: key(caption,extra text);span.
#pragma once

#include "platform/system/Array.h"

// What a key asks for. Each has the name of its key.
enum class TitleKey {
    Unknown,
    UsePosition,
    ProcessState,
    MatCategory,
    Surface,
    Thickness,
    StoneCode,
    ProductCode,
    ProductCodePre,
    ProductCodeNo,
    L,
    W,
    H,
    LS1,
    LS2,
    LS3,
    LS5,
    H1,
    H2,
    B1,
    B2,
    Number,
    Area,
    ValidArea,
    BoxNo,
    Note,
    Remark,
    Index,
    MatCategoryUnit,
    DanWei,
    ProcName,
};

class CExcelTitleSet {
public:
    CExcelTitleSet() = default;
    explicit CExcelTitleSet(const CString& token) { ParseTitle(token); }

    // Throws Error for a token without a key.
    void ParseTitle(const CString& token);
    // A span below 1 takes no column.
    int Width() const { return std::max(Span, 0); }

    CString Key;
    CString Caption;
    CString ExtraText; // when there is one, it is written in place of a value
    int Span = 1;
    TitleKey Meaning = TitleKey::Unknown;
};

using TitleList = CArray<CExcelTitleSet>;

int ColumnCount(const TitleList& titles);

// Calls visit(title, column) for each title that takes a column.
template <class Titles, class Visit>
void ForEachTitle(const Titles& titles, int firstColumn, Visit visit)
{
    int column = firstColumn;
    for (const CExcelTitleSet& title : titles) {
        if (title.Width() > 0)
            visit(title, column);
        column += title.Width();
    }
}

// "name(text)" as the name and the text. The text ends before a second "(", and its last character is taken for the
// ")".
std::pair<CString, CString> SplitBracketed(const CString& token);
