/*
 * Keeps one program-wide registry that finds class descriptors by class name and by DXF record
 * name, beside a set of service names. RegisterClass fills both indexes, the lookups read them,
 * and UnregisterClass takes a descriptor out again. Descriptors are held by pointer and names by
 * view, so a descriptor must outlive its registration.
 */
#include "platform/database/RxClass.h"

#include "platform/system/Error.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Registry {
    std::map<std::wstring_view, const AcRxClass*> byName;
    std::map<std::string, std::vector<const AcRxClass*>, std::less<>> byDxfName;
    std::set<CString> services;
};

// Classes register while the program's statics are still being made.
Registry& TheRegistry()
{
    // Made on the first call, so it exists whichever source file registers first.
    static Registry registry;
    return registry;
}

std::vector<const AcRxClass*>& SameDxfName(const AcRxClass* type)
{
    return TheRegistry().byDxfName[CString(type->dxfName()).Utf8()];
}

} // namespace

void RegisterClass(const AcRxClass* type)
{
    // On a clash emplace keeps the earlier descriptor, which the next test compares; isNew stops a
    // repeat from being listed twice.
    const auto [entry, isNew] = TheRegistry().byName.emplace(type->name(), type);
    if (entry->second != type)
        throw Error(L"Class mismatch");
    if (isNew && !type->isCarried && !type->dxfName().empty())
        SameDxfName(type).push_back(type);
}

void UnregisterClass(const AcRxClass* type)
{
    // A descriptor that does not hold the name itself must not remove its namesake.
    if (FindClass(type->name()) != type)
        return;
    TheRegistry().byName.erase(type->name());
    std::erase(SameDxfName(type), type);
}

const AcRxClass* FindClass(const CString& name)
{
    const auto& classes = TheRegistry().byName;
    const auto found = classes.find(name.View());
    return found == classes.end() ? nullptr : found->second;
}

std::span<const AcRxClass* const> ClassesOfDxfName(std::string_view dxfName)
{
    const auto& classes = TheRegistry().byDxfName;
    const auto found = classes.find(dxfName);
    if (found == classes.end())
        return {};
    return found->second;
}

void RegisterService(const CString& name)
{
    TheRegistry().services.insert(name);
}

bool IsServiceRegistered(const CString& name)
{
    return TheRegistry().services.contains(name);
}
