/*
 * Turns product codes into sorted ranges, pools two such sets and prints them. The constructor and
 * PooledWith both feed Append in sorted order, since it compares a new range only with the last
 * one. Collapsed then walks the ranges once, starting a new part whenever the prefix or postfix
 * changes.
 */
#include "model/CodeRanges.h"

#include <iterator>

namespace {

bool InSameGroup(const CProductCodeSplit& a, const CProductCodeSplit& b)
{
    return a.Prefix == b.Prefix && a.Postfix == b.Postfix;
}

} // namespace

CodeRanges::CodeRanges(CArray<CProductCodeSplit> parts)
{
    // Without sorting, A1, A3, A2 would stay three ranges instead of becoming A1~3.
    SortCodeSplits(parts, 0, parts.GetSize() - 1);
    for (const CProductCodeSplit& part : parts)
        Append({part, part.Number});
}

void CodeRanges::Append(Range range)
{
    // Joins only a direct successor: after a last number of 3, 4 extends the range, while a second
    // 3 starts a new one. Adding 1LL keeps the sum from overflowing at the largest int.
    if (!m_ranges.empty() && InSameGroup(m_ranges.back().first, range.first) &&
        m_ranges.back().last + 1LL == range.first.Number)
        m_ranges.back().last = range.last;
    else
        m_ranges.push_back(std::move(range));
}

std::optional<CodeRanges> CodeRanges::PooledWith(const CodeRanges& other) const
{
    std::vector<Range> all;
    all.reserve(m_ranges.size() + other.m_ranges.size());
    // Both lists are sorted already, so one pass merges them.
    std::ranges::merge(m_ranges, other.m_ranges, std::back_inserter(all),
                       [](const Range& a, const Range& b) { return a.first.SortKey() < b.first.SortKey(); });
    const auto overlap = [](const Range& a, const Range& b) {
        return InSameGroup(a.first, b.first) && b.first.Number <= a.last;
    };
    // A1~5 beside A3 overlaps, as 3 <= 5, and so does A3 beside A3. Ranges that merely touch, such
    // as A1~2 and A3, pass and are joined below.
    if (std::ranges::adjacent_find(all, overlap) != all.end())
        return std::nullopt;

    CodeRanges pooled;
    for (Range& range : all)
        pooled.Append(std::move(range));
    return pooled;
}

CArray<CProductCodeSplit> CodeRanges::Collapsed() const
{
    CArray<CProductCodeSplit> groups;
    for (auto range = m_ranges.begin(); range != m_ranges.end(); ++range) {
        const CProductCodeSplit& part = range->first;
        const bool opensGroup = groups.IsEmpty() || !InSameGroup(groups.back(), part);
        // Looks one range ahead, and the end test must come first because range[1] does not exist
        // for the last one.
        const bool closesGroup = range + 1 == m_ranges.end() || !InSameGroup(range[1].first, part);
        if (opensGroup)
            groups.Add({{}, part.Number, part.Prefix, part.Postfix});

        // A lone code keeps its own text, which may have an added prefix, in the first group and in a group of one.
        CString& text = groups.back().Code;
        if (!opensGroup)
            text += L',';
        // In a second group, B1 and B3 are both written from prefix, number and postfix, as
        // neither is alone in its group; a single B1 there would keep its own text.
        if (range->last != part.Number)
            text += Format(L"%s%d~%d%s", part.Prefix, part.Number, range->last, part.Postfix);
        else if (groups.GetSize() == 1 || (opensGroup && closesGroup))
            text += part.Code;
        else
            text += Format(L"%s%d%s", part.Prefix, part.Number, part.Postfix);
    }
    return groups;
}

CString CodeRanges::Text() const
{
    return JoinCodes(Collapsed());
}

CString JoinCodes(const CArray<CProductCodeSplit>& parts)
{
    if (parts.IsEmpty())
        return {};
    CString text = parts.front().Code;
    for (int i = 1; i < parts.GetSize(); ++i)
        (text += L',') += parts[i].Code;
    return text;
}
