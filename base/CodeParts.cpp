#include "base/CodeParts.h"

#include "base/StringUtil.h"
#include "platform/system/Parsing.h"

#include <climits>

CodeParts SplitProductCode(const CString& code)
{
    int end = code.GetLength();
    while (end > 0 && !IsDigit(code[end - 1]))
        --end;
    int start = end;
    while (IsDigit(code[start - 1]))
        --start;
    int significant = start;
    while (significant < end && code[significant] == L'0')
        ++significant;

    const long long number = code.Mid(significant, end - significant).ToInt64();
    if (number > INT_MAX)
        return {{}, 0, code};
    return {start > 0 ? code.Left(significant) : CString(), static_cast<int>(number), code.Mid(end)};
}

void ParseProductCode(const CString& code, long& number, CString& prefix, CString& postfix)
{
    const CodeParts parts = SplitProductCode(code);
    number = parts.number;
    prefix = parts.prefix;
    postfix = parts.postfix;
}
