// How much stone a bill asks for, summed by kind, material, surface and thickness. With several Area
// titles in the layout, that many entries stand side by side.
#pragma once

#include "excel/ExcelSheetSet.h"
#include "workproc/ProductAreaInfo.h"

class CProductPropertyPtrList;

class AmountTable {
public:
    AmountTable(const CProductPropertyPtrList& products, const CExcelSheetSet& block);
    AmountTable(const AmountTable&) = delete;

    // The layout names a place and titles for it.
    static bool IsLaidOut(const CExcelSheetSet& block);

    int RowCount() const;
    // On the current bill sheet, inside the frame that the template has for it.
    void Write(int firstRow) const;
    // Where the template has no frame: a row of captions, the entries below it, and borders. Gives the last row.
    int WriteWithFrame(int captionRow) const;

private:
    struct Entry {
        const CProductAreaInfo* kind;
        CString material, surface;
        const CThicknessInfo* sums;
    };

    void WriteEntry(int index, int row, int& column) const;

    const CExcelSheetSet& m_block;
    CArray<CProductAreaInfo> m_tree;
    CArray<Entry> m_entries;
};
