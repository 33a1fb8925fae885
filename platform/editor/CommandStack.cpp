/*
 * Keeps the registered commands in a plain list and finds them by either name, ignoring case. Both
 * forms of addCommand end in the same entry, the one without arguments by way of a wrapper.
 */
#include "platform/editor/CommandStack.h"

#include "platform/system/Error.h"

Acad::ErrorStatus AcEdCommandStack::addCommand(const CString& group, const CString& globalName,
                                               const CString& localName, int flags, AcEdCommand::Handler handler)
{
    // Each new name is checked against the global and local names of all commands, as lookup
    // searches both.
    if (lookup(globalName) || lookup(localName))
        return Acad::eDuplicateKey;
    m_commands.push_back({group, globalName, localName, flags, std::move(handler)});
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const CString& group, const CString& globalName,
                                               const CString& localName, int flags,
                                               const std::function<void()>& handler)
{
    // The lambda outlives this call, so it holds copies of the name and the handler.
    return addCommand(group, globalName, localName, flags, [globalName, handler](const CString& arguments) {
        if (!arguments.IsEmpty())
            throw Error(Format(L"命令 %s 不带参数：%s", globalName, arguments));
        handler();
    });
}

void AcEdCommandStack::removeGroup(const CString& group)
{
    std::erase_if(m_commands, [&](const AcEdCommand& command) { return command.group.EqualsNoCase(group); });
}

const AcEdCommand* AcEdCommandStack::lookup(const CString& name) const
{
    const auto found = std::ranges::find_if(m_commands, [&](const AcEdCommand& command) {
        return command.globalName.EqualsNoCase(name) || command.localName.EqualsNoCase(name);
    });
    // An empty name finds nothing, even if a command was registered with an empty local name.
    return found == m_commands.end() || name.IsEmpty() ? nullptr : &*found;
}
