/*
 * Settles which folder holds the user's data and fills it from the shipped defaults. DataFolder()
 * is worked out anew on each call, so a host that wants its own folder calls SetDataFolder()
 * before InstallDefaultData(). Installing again adds just what is absent.
 */
#include "platform/system/Folders.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path g_chosenDataFolder;

fs::path ApplicationDataFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder)
        return folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share";
    return fs::current_path();
}

// A user's own template may be of another type than the shipped one, which would then hide it.
bool HasOwnVersion(fs::path file)
{
    std::error_code error;
    const auto present = [&](const fs::path& path) { return fs::exists(fs::symlink_status(path, error)); };
    if (present(file))
        return true;
    // The parameter is a copy that changes on the way: a.xltx, then a.xlsx, then a.xlt.
    return file.extension() == ".xltx" &&
           (present(file.replace_extension(".xlsx")) || present(file.replace_extension(".xlt")));
}

} // namespace

fs::path DataFolder()
{
    return g_chosenDataFolder.empty() ? ApplicationDataFolder() / "Morvane" / "CAD" : g_chosenDataFolder;
}

void SetDataFolder(const fs::path& folder)
{
    // Made absolute so that a later change of the working folder does not move it. An empty path
    // brings back the default.
    g_chosenDataFolder = folder.empty() ? folder : fs::absolute(folder);
}

void InstallDefaultData()
{
    MakeFolder(DataFolder());
    const fs::path shipped = ShippedFolder() / "data";
    if (!fs::is_directory(shipped))
        throw Error(ToText(shipped) + L": 找不到随程序安装的数据");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path copy = DataFolder() / entry.path().lexically_relative(shipped);
        // A folder is visited before what it holds, so it exists when its files are copied.
        if (entry.is_directory())
            MakeFolder(copy);
        else if (!HasOwnVersion(copy))
            CopyFile(entry.path(), copy);
    }
}

void MakeFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw Error(Format(L"%s: 无法建立文件夹 (%s)", ToText(folder), SystemErrorText(error.value())));
}
