/*
 * Checks how files are written, read and named on disk, each test in a temporary folder of its
 * own. Writing must replace a file as a whole and leave links and permissions alone. Failures must
 * arrive as an Error whose text names the path and the reason, and a path must survive the way to
 * text and back, whatever its bytes.
 */
#include "platform/system/Files.h"

#include "platform/system/Encoding.h"
#include "platform/system/Error.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

TEST(SafeFile, TheOldFileStaysUntilTheCommitAndNothingIsLeftBehind)
{
    const TempFolder folder;
    WriteFile(folder / "图.dxf", "old");
    {
        // Goes out of scope without a commit, which must drop the new text.
        SafeFile abandoned(folder / "图.dxf");
        abandoned.write("new");
    }
    EXPECT_EQ(ReadFile(folder / "图.dxf"), "old");
    // A temporary file left beside the drawing would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(SafeFile, KeepsLinksAndPermissions)
{
    const TempFolder folder;
    WriteFile(folder / "real", "old");
    fs::permissions(folder / "real", fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative to the folder of the link. Writing to the link must change the file
    // behind it; putting a new file in place of the link would leave "old" in there.
    fs::create_symlink("real", folder / "link");
    WriteFile(folder / "link", "new");
    EXPECT_EQ(ReadFile(folder / "real"), "new");
    EXPECT_EQ(fs::status(folder / "real").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, FailuresThrow)
{
    const TempFolder folder;
    EXPECT_THROW(ReadFile(folder / "missing"), Error);
    // Linux lets a folder be opened for reading and fails just at the read, so a successful open
    // proves nothing.
    EXPECT_THROW(ReadFile(folder.path()), Error);
    EXPECT_THROW(WriteFile(folder / "missing" / "file", "x"), Error);
    EXPECT_THROW(WriteFile(folder.path(), "x"), Error);
}

CString MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        // An action that does not throw yields "no error", which matches none of the expected
        // messages.
        return error.message();
    }
    return L"no error";
}

TEST(Files, FailuresGiveTheCommonReasonsInChinese)
{
    const TempFolder folder;
    WriteFile(folder / "plain", "x");
    // A link to itself, which the system gives up following.
    fs::create_symlink("loop", folder / "loop");
    // The path is captured by copy, since the action runs after the argument is gone.
    const auto read = [](const fs::path& path) { return [path] { ReadFile(path); }; };
    const struct {
        std::function<void()> action;
        fs::path path;
        CString reason;
    } cases[] = {
        {read(folder / "missing"), folder / "missing", L"无法读取文件 (没有这个文件或文件夹)"},
        {read(folder.path()), folder.path(), L"无法读取文件 (这是文件夹，不是文件)"},
        {read(folder / "plain" / "in"), folder / "plain" / "in", L"无法读取文件 (路径中有一项不是文件夹)"},
        {[&] { WriteFile(folder / "no" / "file", "x"); }, folder / "no" / "file",
         L"无法写入文件 (没有这个文件或文件夹)"},
        {[&] { MakeFolder(folder / "plain" / "in"); }, folder / "plain" / "in",
         L"无法建立文件夹 (路径中有一项不是文件夹)"},
        // A rare one keeps the system's own words.
        {read(folder / "loop"), folder / "loop", L"无法读取文件 (Too many levels of symbolic links)"},
    };
    for (const auto& [action, path, reason] : cases)
        EXPECT_EQ(MessageOf(action), ToText(path) + L": " + reason);
}

// The system takes a name only up to a NUL, which would make "wall\0.dxf" name the file "wall".
TEST(Files, ANameWithANulIsRefusedAndShownWhole)
{
    const TempFolder folder;
    // If the name were cut at the NUL, it would lead to this file.
    WriteFile(folder / "wall", "another drawing");
    // The length of 5 is given because the literal would otherwise end at its first character.
    const CString name = ToText(folder / "wall") + CString(std::wstring_view(L"\0.dxf", 5));
    EXPECT_FALSE(CanBePath(name));
    try {
        ToPath(name);
        // Without this the test would pass when ToPath accepts the name.
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        // The NUL is shown as a backslash and a 0.
        EXPECT_EQ(error.message(), ToText(folder / "wall") + L"\\0.dxf: 文件名中不能有空字符 (NUL)");
    }
}

// Names from an archive made on another system keep their bytes, and are shown without breaking the UTF-8 of messages.
TEST(Files, ANameInAnyEncodingFindsItsFileAndIsShownLegibly)
{
    const TempFolder folder;
    for (const std::string name :
         {"\xC4\xCF\xC1\xA2\xC3\xE6\xCD\xBC.dxf", "\xFF\xFE.dxf", "a\xE4\xB8.dxf", "石材.dxf"}) {
        WriteFile(folder / name, name);
        const CString text = ToText(folder / name);
        // The text must still carry the original bytes, even where Utf8() shows a replacement
        // character for them.
        EXPECT_EQ(ToPath(text), folder / name);
        EXPECT_EQ(ReadFile(ToPath(text)), name);
        EXPECT_TRUE(IsUtf8(text.Utf8()));
        // A valid name appears as it is; otherwise the message holds U+FFFD, here in its UTF-8
        // bytes.
        EXPECT_NE(text.Utf8().find(IsUtf8(name) ? name : "\xEF\xBF\xBD"), std::string::npos) << text.Utf8();
    }
}
