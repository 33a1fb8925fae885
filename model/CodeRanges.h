// Product codes as a bill prints them: A1, A2, A3 and A5 are A1~3,A5. Only the ends of each range are kept, so pooling
// the codes of thousands of merged products costs no more than pooling two.
#pragma once

#include "model/ProductCodeSplit.h"

#include <optional>

class CodeRanges {
public:
    explicit CodeRanges(CArray<CProductCodeSplit> parts);

    // Nothing when a code occurs twice: that cuts ranges apart, so they must be made from the parts again.
    std::optional<CodeRanges> PooledWith(const CodeRanges& other) const;

    // One part for each prefix and postfix: the lowest, with the text of all their ranges as its code.
    CArray<CProductCodeSplit> Collapsed() const;
    CString Text() const;

private:
    struct Range {
        CProductCodeSplit first;
        int last;
    };

    CodeRanges() = default;
    void Append(Range range);

    std::vector<Range> m_ranges; // sorted
};

// The codes, separated by commas.
CString JoinCodes(const CArray<CProductCodeSplit>& parts);
