// Paths on Windows: UTF-8 names reach the system intact, paths past MAX_PATH work, and drive
// letters, UNC shares and both separators are understood.
#include "platform/Paths.h"
#include "platform/FileReading.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/Utf8Path.h"
#include "platform/WindowsText.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tavrix::platform {
namespace {

// False both when the folder cannot be listed and when no entry has exactly this name.
bool listed(const std::string& folder, const std::string& name) {
    const auto entries = listFolder(folder);
    return entries.ok() && std::any_of(entries.value().begin(), entries.value().end(),
                                       [&](const FolderEntry& e) { return e.name == name; });
}

// Each name goes through folder creation, listing, kind lookup, the standard library and a file
// write and read inside it, so a wrong conversion anywhere shows under that name.
TEST(WindowsPaths, NamesOutsideAsciiReachTheSystemIntact) {
    testing::WindowsTempDir dir;
    for (const std::string name : {"dir_é", "кот", "猫 spray", "Ünïcödé ✓"}) {
        SCOPED_TRACE(name);
        const std::string folder = dir.file(name);
        ASSERT_FALSE(makeFolder(folder).failed());
        EXPECT_TRUE(listed(dir.str(), name));
        EXPECT_EQ(pathKind(folder), PathKind::Folder);
        // The standard library sees the same name through the one UTF-8 helper.
        EXPECT_TRUE(std::filesystem::is_directory(utf8Path(folder)));
        EXPECT_EQ(utf8Text(utf8Path(folder).filename()), name);
        const std::string file = folder + "\\" + name + ".txt";
        ASSERT_FALSE(writeTextAtomically(file, name).failed());
        EXPECT_EQ(readWholeText(file).value(), name);
    }
}

// Each level adds 61 characters (a separator and 60 letters) until the path passes 400, well
// beyond MAX_PATH's 260; the file is then written, read, renamed, copied and removed there.
TEST(WindowsPaths, PathsLongerThanMaxPathWork) {
    testing::WindowsTempDir dir;
    std::string folder = dir.str();
    while (folder.size() < 400) {
        folder += "\\" + std::string(60, 'd');
        ASSERT_FALSE(makeFolder(folder).failed()) << folder.size();
    }
    const std::string file = folder + "/spray.vtf"; // either separator
    ASSERT_FALSE(writeTextAtomically(file, "VTF").failed());
    EXPECT_EQ(readWholeText(file).value(), "VTF");
    ASSERT_FALSE(renameNoReplace(file, folder + "\\moved.vtf").failed());
    EXPECT_TRUE(listed(folder, "moved.vtf"));
    EXPECT_FALSE(copyFileExclusive(folder + "\\moved.vtf", folder + "\\copy.vtf").failed());
    EXPECT_FALSE(removeFile(folder + "\\moved.vtf").failed());
    EXPECT_EQ(pathKind(folder + "\\moved.vtf"), PathKind::Missing);
}

// Absolute paths get the "\\?\" prefix with backslashes only and ".." already resolved; UNC shares
// become "\\?\UNC\"; relative paths stay relative with backslashes; an already prefixed path
// passes unchanged.
TEST(WindowsPaths, SystemFormsOfDrivesSharesAndRelativePaths) {
    const struct {
        const char* path;
        const wchar_t* win32;
    } cases[] = {
        {"C:/Steam/steamapps", L"\\\\?\\C:\\Steam\\steamapps"},
        {"C:\\Steam\\x\\..\\logos", L"\\\\?\\C:\\Steam\\logos"},
        {"\\\\server\\share\\Steam", L"\\\\?\\UNC\\server\\share\\Steam"},
        {"//server/share/Steam", L"\\\\?\\UNC\\server\\share\\Steam"},
        {"convt/hl2", L"convt\\hl2"},
        {"\\\\?\\D:\\games", L"\\\\?\\D:\\games"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(win32Path(c.path), c.win32);
    }
}

// A path rooted on the current drive ("\Steam") counts as absolute, while a drive-relative one
// ("C:Steam") and the empty string do not; a bare file name's folder is ".".
TEST(WindowsPaths, BothSeparatorsAndRootsAreUnderstood) {
    EXPECT_EQ(afterLastSeparator("C:\\Steam/steamapps\\spray.vtf"), "spray.vtf");
    EXPECT_EQ(beforeLastSeparator("C:\\Steam/steamapps\\spray.vtf"), "C:\\Steam/steamapps");
    EXPECT_EQ(folderOf("spray.vtf"), ".");
    for (const char* absolute : {"C:\\Steam", "C:/Steam", "\\\\server\\share\\x", "\\Steam"})
        EXPECT_TRUE(isAbsolutePath(absolute)) << absolute;
    for (const char* relative : {"Steam", "convt\\hl2", "C:Steam", ""})
        EXPECT_FALSE(isAbsolutePath(relative)) << relative;
}

// mountPointOf gives the drive root with its trailing separator, three characters as in "C:\", for
// a folder on a local drive.
TEST(WindowsPaths, TheDriveOfAPathIsItsVolume) {
    testing::WindowsTempDir dir;
    const std::string drive = mountPointOf(dir.str());
    EXPECT_EQ(drive.size(), 3u) << drive; // "C:\" or the like
    EXPECT_EQ(drive.substr(1), ":\\");
}

} // namespace
} // namespace tavrix::platform
