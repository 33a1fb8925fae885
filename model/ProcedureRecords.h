// What is done to one product: its work procedures (a groove, a chamfer) and its services (a count of pieces).
// Parameters and keys are lists of "name=value;" items; the keys say how the quantity is worked out.
#pragma once

#include "platform/system/Array.h"

class CWorkingProcedureRecord {
public:
    CString Code;
    CString Name;
    CString Unit;
    CString LineType;
    CString RecordText1; // from the definition
    CString Spare1;
    CString Parameters;
    CString Keys;
    CString RecordText2; // from the definition
    CString Spare2, Spare3, Spare4;
    int DrawIndex = 0; // into the list of definitions
    CString CatalogText;
    CString CoefficientText;
    double Quantity = 0;
    CString QuantityText;
};

class CServiceProcessstateRecord {
public:
    // name@code@(parameters)@(keys)@(extra). The bare key "Count" is given the count as its value.
    CString ToText(int count) const;

    int Index = 0;
    CString Name;
    CString PinyinCode;
    CString Code;
    CString DisplayName;
    CString Unit;
    CString Spare1, Spare2, Spare3, Spare4, Spare5;
    CString Keys;
    CString Spare6;
    CString Parameters;
    CString Spare7;
    CString Extra;
    CString QuantityText;
    CString Spare8, Spare9, Spare10;
    double Quantity = 0;
    int DrawIndex = 0; // into the list of definitions
    int SpareNumber = 1;
};

// The single finders ignore case, copy out the first match and give 1; else they give 0.
class CServiceProcessstateRecordList : public CArray<CServiceProcessstateRecord> {
public:
    int FindByCD(const CString& code, CServiceProcessstateRecord& found) const;
    int FindByDisplayName(const CString& text, CServiceProcessstateRecord& found) const;
    int FindByName(const CString& name, CServiceProcessstateRecord& found) const;
    int FindByNameAndCD(const CString& name, const CString& code, CServiceProcessstateRecord& found) const;
    // Those whose pinyin code or name contains the text. Gives the number of records searched.
    int FindByPY(const CString& text, CServiceProcessstateRecordList& found) const;
};

extern CServiceProcessstateRecordList g_ServiceRecList;

// name,code,(parameters),(keys). Nothing is escaped.
CString ProcedureText(const CString& name, const CString& code, const CString& parameters, const CString& keys);
// Count, GUO or Times, in any case.
bool IsCountKey(const CString& key);
// Such as Count=||3;
CString KeyWithCount(const CString& key, int count);
// Whether the parameter waits for a size, as 长[LS1] does and 宽[] does not.
bool HasPlaceholder(const CString& parameter);
