// How a product code such as A007B falls into prefix, running number and postfix.
#pragma once

#include "platform/system/String.h"

struct CodeParts {
    CString prefix;
    int number = 0;
    CString postfix;
};

// The number is the last run of digits. Its leading zeros go to the prefix (A00, 7, B), or are lost when nothing
// stands before them. A code without digits, or whose number does not fit 32 bits, has the number 0 and is all postfix.
CodeParts SplitProductCode(const CString& code);

void ParseProductCode(const CString& code, long& number, CString& prefix, CString& postfix);
