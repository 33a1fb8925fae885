// Writes one block of the bill on the current bill sheet: a row for each record, with neighbours of equal value merged,
// subtotals where the settings ask for them, the header again on each page, and the total.
#pragma once

#include "excel/ExcelSheetSet.h"
#include "model/ProductProperty.h"

#include <span>

// The name of a bill's sheet and of its file, unless the layout gives the sheet another.
constexpr const wchar_t* kBillTitle = L"生产单";

class BlockWriter {
public:
    // Both counters are shared by the blocks of a bill. The page counter grows by the extra lines of wrapped rows.
    BlockWriter(const CExcelSheetSet& block, int& billRow, int& pageCounter);

    // Gives the last sheet row that it has framed, and leaves the bill row where the next block may begin. There must
    // be a record.
    int Write(std::span<const CProductProperty* const> records, bool withTotal);

private:
    // Consecutive rows that show one value. It ends above the current row.
    struct Run {
        CString value;
        int firstRow = 0;
    };
    struct NameRun : Run {
        TitleColumn column;
        bool isMerged = false;
    };

    int SheetRow() const { return m_billRow + m_block.StartRow; }
    bool IsAtPageEnd() const;
    void Add(const CProductProperty& record);
    void BreakChangedRuns(const CProductProperty& record, const CString& code, bool isPageEnd, bool isSubtotal);
    bool BreakIfChanged(NameRun& run, const CString& value, bool always);
    void StartRuns(const CProductProperty& record, const CString& code);

    void Close(const NameRun& run);
    void CloseCodeRun();
    void CloseBoxRun();
    void WrapLongUsePosition();
    void AddSubtotal();
    void AddPageTitle();

    const CExcelSheetSet& m_block;
    int& m_billRow;
    int& m_pageCounter;
    int m_firstUnsummedRow = 0;
    const CProductProperty* m_previous = nullptr;
    NameRun m_usePosition, m_kind, m_material, m_surface;
    Run m_code, m_box;
};

// 1 when the export setting SubtotalBy asks for a subtotal between a row with these values and the record.
int IsSubtotalBreak(const CProductProperty* record, const CString& box, const CString& material, const CString& kind,
                    double width, double thickness, int shapeType, int page);
