#include "platform/system/RegistryKey.h"

#include "platform/system/Error.h"
#include "platform/system/Folders.h"
#include "platform/system/Profile.h"

namespace {

std::filesystem::path StorePath()
{
    return DataFolder() / "registry.ini";
}

// Gives the action the stored tree, and says whether both the reading and the action succeeded.
template <class Action>
bool WithStore(Action action)
{
    try {
        Profile store = Profile::Load(StorePath());
        return action(store);
    } catch (const Error&) {
        return false;
    }
}

bool Save(const Profile& store)
{
    MakeFolder(DataFolder());
    store.save(StorePath());
    return true;
}

} // namespace

RegistryKey RegistryKey::below(const CString& name) const
{
    RegistryKey key;
    key.m_path = m_path.IsEmpty() || name.IsEmpty() ? m_path + name : m_path + L'\\' + name;
    return key;
}

std::optional<CString> RegistryKey::relative(const CString& section) const
{
    if (m_path.IsEmpty())
        return section;
    const int length = m_path.GetLength();
    const bool inside = (section + L'\\').Left(length + 1).EqualsNoCase(m_path + L'\\');
    return inside ? std::optional(section.Mid(length + 1)) : std::nullopt;
}

std::optional<RegistryKey> RegistryKey::open(const CString& name) const
{
    const RegistryKey key = below(name);
    const bool present = WithStore([&](const Profile& store) {
        for (const Profile::Entry& entry : store.entries())
            if (key.relative(entry.section))
                return true;
        return false;
    });
    return present ? std::optional(key) : std::nullopt;
}

std::optional<RegistryKey> RegistryKey::create(const CString& name) const
{
    const RegistryKey key = below(name);
    return open(name) || key.write(L"", L"") ? std::optional(key) : std::nullopt;
}

std::optional<CString> RegistryKey::read(const CString& name) const
{
    std::optional<CString> value;
    WithStore([&](const Profile& store) { return (value = store.find(m_path, name)).has_value(); });
    return value;
}

bool RegistryKey::write(const CString& name, const CString& value) const
{
    return WithStore([&](Profile& store) {
        store.set(m_path, name, value);
        return Save(store);
    });
}

bool RegistryKey::remove(const CString& name) const
{
    return !name.IsEmpty() && WithStore([&](Profile& store) { return store.remove(m_path, name) && Save(store); });
}

bool RegistryKey::save(const std::filesystem::path& file) const
{
    std::error_code error;
    return !std::filesystem::exists(file, error) && WithStore([&](const Profile& store) {
        Profile copy;
        for (const Profile::Entry& entry : store.entries())
            if (const auto section = relative(entry.section))
                copy.set(*section, entry.key, entry.value);
        copy.save(file);
        return true;
    });
}

bool RegistryKey::restore(const std::filesystem::path& file) const
{
    std::error_code error;
    return std::filesystem::exists(file, error) && WithStore([&](Profile& store) {
               for (const Profile::Entry& entry : store.entries())
                   if (relative(entry.section))
                       store.remove(entry.section, L"");
               for (const Profile::Entry& entry : Profile::Load(file).entries())
                   store.set(below(entry.section).m_path, entry.key, entry.value);
               return Save(store);
           });
}
