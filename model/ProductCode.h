// The code of one label, for putting labels in code order.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/system/Array.h"

class CProductCode {
public:
    CProductCode() : Spare1(1) {}
    // The label is not read. A selection holds ids, so this serves its entries too.
    explicit CProductCode(AcDbObjectId labelId) : Id(labelId) {}

    int Number = 0;
    CString Code;
    CString Prefix;
    CString Suffix;
    AcDbObjectId Id;
    int Spare1 = 0;
    int Spare2 = 0;
};

// Both sort first..last and are not stable. Only the second ignores case.
void SortCodesByPrefixNumber(CArray<CProductCode>& codes, int first, int last);
void SortCodesByPrefixNumberSuffix(CArray<CProductCode>& codes, int first, int last);
