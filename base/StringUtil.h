#pragma once

#include "platform/system/Array.h"
#include "platform/system/String.h"

class CStringUtil {
public:
    // The natural order of codes: A2 before A10, 1-2 before 1-10. Negative when the first comes first. This is no
    // strict ordering (equal numbers give 1 both ways), so sort with PartitionSort.
    static int CompareByStrIndex(const CString& first, const CString& second);

    // 1.500 gives 1.5 and 2.000 gives 2; a text without a point stays as it is.
    static CString DelDecimalZero(const CString& text);

    // A new GUID in braces, in a buffer that the next call overwrites.
    static const wchar_t* GetNewGUID();

    // 1 for digits only, 0 with one point, -1 for an empty text, -2 with any other character, -3 with several points.
    static int IsNum(const CString& text);

    // Appends the fields. Empty ones count, except after the last separator.
    static void SplitStr(const CString& text, CStringArray& fields, const CString& separator);
};

// SplitStr into a new array.
CStringArray Split(const CString& text, const CString& separator);
CString Join(const CStringArray& texts, const CString& separator);
