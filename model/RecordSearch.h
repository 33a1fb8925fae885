// The two kinds of search that every list of catalogue records offers, and the tests that they share.
#pragma once

#include "platform/system/Array.h"

#include <iterator>

// Gives 1 and a copy of the first match, or 0.
template <class Records, class Record, class Test>
int CopyFirstMatch(const Records& records, Record& found, Test matches)
{
    const auto match = std::ranges::find_if(records, matches);
    if (match == records.end())
        return 0;
    found = *match;
    return 1;
}

// Replaces `found`, which may be the list itself, and gives the number of records searched.
template <class Record, class Test>
int CopyAllMatches(const CArray<Record>& records, CArray<Record>& found, Test matches)
{
    const int searched = records.GetSize();
    CArray<Record> copies;
    std::ranges::copy_if(records, std::back_inserter(copies), matches);
    found = std::move(copies);
    return searched;
}

// The test refers to the text, so it must not outlive it.
template <class Record>
auto HasText(CString Record::*member, const CString& text)
{
    return [member, &text](const Record& record) { return (record.*member).EqualsNoCase(text); };
}

inline auto HasNameAndCode(const CString& name, const CString& code)
{
    return [&](const auto& record) { return record.Code.EqualsNoCase(code) && record.Name.EqualsNoCase(name); };
}

inline auto PinyinOrNameContains(const CString& text)
{
    return [&](const auto& record) { return record.PinyinCode.Contains(text) || record.Name.Contains(text); };
}
