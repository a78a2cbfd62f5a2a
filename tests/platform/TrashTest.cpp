#include "platform/Trash.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScopedEnv;
using testing::TempDir;
using testing::writeFile;

// The info file's lines other than the date, which only has to look like one.
std::string pathLineOf(const fs::path& info) {
    const std::string text = readFile(info);
    EXPECT_EQ(text.rfind("[Trash Info]\nPath=", 0), 0u) << text;
    const std::size_t date = text.find("\nDeletionDate=");
    EXPECT_NE(date, std::string::npos);
    EXPECT_EQ(text.size() - date, std::string("\nDeletionDate=2026-12-14T01:02:03\n").size());
    return text.substr(text.find("Path=") + 5, date - text.find("Path=") - 5);
}

// A file on the home's drive goes to the home trash with what a file manager needs to put it
// back; a second file of the same name gets a name of its own there.
TEST(Trash, MovesFilesIntoTheHomeTrashWhereTheyCanBePutBack) {
    TempDir dir;
    const ScopedEnv dataHome("XDG_DATA_HOME", dir.file("share"));
    writeFile(dir.file("logos/my spray%.vtf"), "first");
    ASSERT_FALSE(moveToTrash(dir.file("logos/my spray%.vtf")).failed());
    writeFile(dir.file("logos/my spray%.vtf"), "second");
    ASSERT_FALSE(moveToTrash(dir.file("logos/my spray%.vtf")).failed());

    EXPECT_FALSE(fs::exists(dir.file("logos/my spray%.vtf")));
    const fs::path trash = dir.file("share/Trash");
    EXPECT_EQ(readFile(trash / "files/my spray%.vtf"), "first");
    EXPECT_EQ(readFile(trash / "files/my spray%.vtf.2"), "second");
    const std::string escaped = fs::canonical(dir.path()).string() + "/logos/my%20spray%25.vtf";
    EXPECT_EQ(pathLineOf(trash / "info/my spray%.vtf.trashinfo"), escaped);
    EXPECT_EQ(pathLineOf(trash / "info/my spray%.vtf.2.trashinfo"), escaped);
}

// Nothing is deleted when the trash cannot take the file: it stays, and no info is left.
TEST(Trash, AFileTheTrashCannotTakeStaysWhereItIs) {
    TempDir dir;
    writeFile(dir.file("share"), "a file where the data folder should be");
    const ScopedEnv dataHome("XDG_DATA_HOME", dir.file("share"));
    writeFile(dir.file("spray.vtf"), "kept");
    const Outcome moved = moveToTrash(dir.file("spray.vtf"));
    ASSERT_TRUE(moved.failed());
    EXPECT_EQ(moved->file, dir.file("spray.vtf"));
    EXPECT_EQ(readFile(dir.file("spray.vtf")), "kept");

    EXPECT_EQ(moveToTrash(dir.file("missing.vtf"))->error, ENOENT);
    fs::create_directory(dir.file("folder"));
    EXPECT_TRUE(moveToTrash(dir.file("folder")).failed());
    EXPECT_TRUE(fs::is_directory(dir.file("folder")));
}

// A file on another drive goes to that drive's own trash, its path kept relative to the drive.
TEST(Trash, AFileOnAnotherDriveGoesToThatDrivesTrash) {
    TempDir home;
    const ScopedEnv dataHome("XDG_DATA_HOME", home.file("share"));
    if (!fs::is_directory("/dev/shm") || testing::onSameFileSystem("/dev/shm", home.path()))
        GTEST_SKIP() << "no second drive (/dev/shm) to try";
    TempDir other(fs::path("/dev/shm"));
    writeFile(other.file("spray.vtf"), "elsewhere");
    ASSERT_FALSE(moveToTrash(other.file("spray.vtf")).failed());
    const fs::path trash = fs::path("/dev/shm") / (".Trash-" + std::to_string(::getuid()));
    const std::string name = fs::path(other.path()).filename().string();
    EXPECT_EQ(readFile(trash / "files/spray.vtf"), "elsewhere");
    EXPECT_EQ(pathLineOf(trash / "info/spray.vtf.trashinfo"), name + "/spray.vtf");
    fs::remove(trash / "files/spray.vtf");
    fs::remove(trash / "info/spray.vtf.trashinfo");
}

} // namespace
} // namespace tavrix::platform
