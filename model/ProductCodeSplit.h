// One product code, taken apart: A007B is the prefix A00, the number 7 and the postfix B.
#pragma once

#include "platform/system/Array.h"

#include <tuple>

class CProductCodeSplit {
public:
    CProductCodeSplit() = default;
    explicit CProductCodeSplit(const CString& code);
    // The parts are taken on trust.
    CProductCodeSplit(const CString& code, int number, const CString& prefix, const CString& postfix);

    CString Code;
    int Number = 0;
    CString Prefix;
    CString Postfix;

    auto SortKey() const { return std::tie(Prefix, Postfix, Number); }
    // Before the code and before its prefix.
    void AddPrefix(const CString& text);
};

// Sorts first..last by prefix, postfix and number, so that what can form a range stands together.
void SortCodeSplits(CArray<CProductCodeSplit>& parts, int first, int last);
