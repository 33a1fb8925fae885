// The catalogue of work procedures in WorkingProcedure.txt, and the coefficients that give a procedure its parameters.
#pragma once

#include "model/ProcedureRecords.h"

class CCoefficien {
public:
    CString Name; // the code of its procedure
    CString Spare1, Spare2;
    double SpareNumber1 = 0;
    CString Spare3;
    double SpareNumber2 = 0;
    CString SecondParameters;
    CString Parameters; // labels, separated by ";"
    CString SecondKeys;
    CString Keys; // likewise
    CString CoefficientText;
};

class CCoefficienList : public CArray<CCoefficien> {
public:
    int FindCoefficienByName(const CString& name, CCoefficien& found) const;
};

class CWorkingProcedureRec {
public:
    // name,code,(parameters),(keys). The entry first takes over the texts of its coefficient, if it has one.
    CString ToText(int count);
    // Counts the parameters that wait for a size, such as 长[LS1], and remembers the first.
    int CountPlaceholderParams();
    int ToRecord(CWorkingProcedureRecord& record) const;

    int Index = -1;
    CString Name;
    CString PinyinCode;
    CString Spare1, Spare2;
    CString Code;
    CString ParentKey;
    int Level = 1;
    CString Unit;
    CString CatalogText;
    CString FirstPlaceholderParam;
    CString Keys;
    CString SecondKeys;
    CString Parameters;
    CString SecondParameters;
    CString CoefficientText;
    int PlaceholderCount = 0;
    CString Spare3, Spare4;
    int Flag = 1;
};

// The finders that give several entries empty their output first, and return the number of entries searched.
class CWorkingProcedureRecList {
public:
    // One entry for each line that is not blank; none when the file cannot be read.
    void Load();
    int FindByCD(const CString& code, CWorkingProcedureRec& found) const;
    int FindByPY(const CString& text, CArray<CWorkingProcedureRec>& found, int level, int allLevels) const;
    int FindChildren(const CString& parentKey, CWorkingProcedureRecList& found) const;
    int FindChildDirs(const CString& parentKey, CWorkingProcedureRecList& found) const;

    CArray<CWorkingProcedureRec> Entries;
    CArray<CWorkingProcedureRec> Directories;
};

extern CWorkingProcedureRecList g_WorkingProcedureRecList;
extern CCoefficienList g_CoefficienList;
