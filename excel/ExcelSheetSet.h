// The layout of one block of the production bill: a section ExcelSheet1 to ExcelSheet9 of product.ini. Members that a
// key fills have its name.
#pragma once

#include "excel/ExcelTitleSet.h"

class CIniFile;

// Where a key's title lies.
struct TitleColumn {
    bool IsPresent() const { return Index >= 0; }
    int Last() const { return Index + Span - 1; }

    int Index = -1; // column A is 0
    int Span = 1;
};

class CExcelSheetSet {
public:
    // The fixed layout of the custom bill, in columns A to M.
    CExcelSheetSet() = default;
    CExcelSheetSet(const CIniFile& ini, const CString& section) { init(ini, section); }

    // Gives 0, having read only the name, for a section without titles. A bad title throws Error, naming section and
    // key.
    int init(const CIniFile& ini, const CString& section);

    // Each appends the titles of a list with "|" between them.
    void SetExcelTitle(const CString& titles);
    void SetAmountMatTitle(const CString& titles);
    void SetAmountProcTitle(const CString& titles);
    void RemoveAllTitle() { Titles.RemoveAll(); }

    int GetTitleColCount() const { return ColumnCount(Titles); }
    // The span of the first title with that key; 0 when there is none.
    int GetMergeColCount(const CString& key) const;

    TitleList Titles;
    int StartRow = 2;        // of the first product; the header stands above it
    int WkProcStartCol = 13; // the width of the print area
    CString Name;

    TitleColumn LColumn{5}, WColumn{6}, HColumn{7}, NumberColumn{9}, AreaColumn{10};
    TitleColumn StoneCodeColumn{1}, UsePositionColumn{0}, ProcessStateColumn{2}, MatCategoryColumn{3}, SurfaceColumn{4};
    TitleColumn BoxNoColumn{11}, ThicknessColumn{8}, NoteColumn{12}, RemarkColumn{12};

    AcArray<int> ShapeType;
    int IsColumnShapes = 0; // every shape type is that of a solid column, and those are counted, not measured
    CString InformNo, ProjectName, ProjectNo;

    int IsAmountMat = -1, AmountMatStartRow = -1, AmountMatStratCol = -1;
    int AmountMatGroupCount = 1; // entries side by side
    TitleList AmountMatTitles;
    int IsAmountProc = -1, AmountProcStartRow = -1, AmountProcStratCol = -1;
    int AmountProcGroupCount = 1;
    TitleList AmountProcTitles;
    int AmountMatEndRow = -1, AmountPageRowCount = -1;

private:
    void FindColumns();
};

using ExcelSheetSetList = AcArray<CExcelSheetSet>;

// The blocks of the last bill.
extern ExcelSheetSetList g_ExcelSheetSetList;

// Replaces the list by the sections that have titles, and gives 1.
int LoadExcelSheetSets(ExcelSheetSetList& sets);
int LoadExcelSheetSets(ExcelSheetSetList& sets, const CIniFile& ini);
// The index of the first block that lists the shape type, or -1.
int FindSheetSetByShapeType(const ExcelSheetSetList& sets, int shapeType);
