/*
 * Takes a code apart with SplitProductCode, or stores parts that the caller has, and sorts such
 * codes.
 */
#include "model/ProductCodeSplit.h"

#include "base/CodeParts.h"
#include "base/RankedSort.h"

CProductCodeSplit::CProductCodeSplit(const CString& code) : Code(code)
{
    const CodeParts parts = SplitProductCode(code);
    Number = parts.number;
    Prefix = parts.prefix;
    Postfix = parts.postfix;
}

CProductCodeSplit::CProductCodeSplit(const CString& code, int number, const CString& prefix, const CString& postfix)
    : Code(code), Number(number), Prefix(prefix), Postfix(postfix)
{
}

// Both change together and so still agree: X before A007B gives XA007B with the prefix XA00.
void CProductCodeSplit::AddPrefix(const CString& text)
{
    Code = text + Code;
    Prefix = text + Prefix;
}

// The number comes last, which gives A1, A2, A1B, A2B.
void SortCodeSplits(CArray<CProductCodeSplit>& parts, int first, int last)
{
    RankedSort(parts, first, last, [](const auto& a, const auto& b) { return a.SortKey() < b.SortKey(); });
}
