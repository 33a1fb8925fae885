/*
 * Orders label codes by handing a comparison to RankedSort.
 */
#include "model/ProductCode.h"

#include "base/RankedSort.h"

#include <tuple>

// The suffix is not compared, so A7 and A7B tie and may come out either way round.
void SortCodesByPrefixNumber(CArray<CProductCode>& codes, int first, int last)
{
    const auto before = [](const CProductCode& a, const CProductCode& b) {
        return std::tie(a.Prefix, a.Number) < std::tie(b.Prefix, b.Number);
    };
    RankedSort(codes, first, last, before);
}

void SortCodesByPrefixNumberSuffix(CArray<CProductCode>& codes, int first, int last)
{
    const auto before = [](const CProductCode& a, const CProductCode& b) {
        if (const int order = a.Prefix.CompareNoCase(b.Prefix))
            return order < 0;
        // The suffix only settles equal numbers: A7, A7B, A8.
        return a.Number != b.Number ? a.Number < b.Number : a.Suffix.CompareNoCase(b.Suffix) < 0;
    };
    RankedSort(codes, first, last, before);
}
