#include "host/commands/CommandKeys.h"

#include "base/StringUtil.h"
#include "platform/editor/Arguments.h"

#include <algorithm>

CommandKeys::CommandKeys(const CString& arguments) : m_given(ParseArguments(arguments)) {}

std::optional<CString> CommandKeys::find(const CString& key)
{
    if (std::ranges::count(m_known, key) == 0)
        m_known.Add(key);
    std::optional<CString> found;
    for (const auto& [name, value] : m_given)
        if (name.EqualsNoCase(key))
            found = value;
    return found;
}

void CommandKeys::finish() const
{
    for (const auto& given : m_given)
        if (std::ranges::none_of(m_known, [&](const CString& key) { return key.EqualsNoCase(given.first); }))
            throw Error(Format(L"未知的参数 \"%s\"。可用的参数: %s", given.first, Join(m_known, L", ")));
}

CString OnlyKey(CommandKeys& keys, const wchar_t* key)
{
    const auto value = keys.take<CString>(key);
    keys.finish();
    return value ? *value : keys.require<CString>(key);
}
