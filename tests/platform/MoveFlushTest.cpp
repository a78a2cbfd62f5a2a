// A move across file systems must flush the target folder before the source is removed, or a
// power loss could leave neither name on disk; nothing else is flushed, since every other file
// can be made again and each flush waits for the disk. The file system calls are observed by
// wrapping fsync and unlink at link time (-Wl,--wrap), so the order of the calls can be checked.
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> calls;

std::string pathOfDescriptor(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

} // namespace

extern "C" {
int __real_fsync(int fd);
int __real_unlink(const char* path);

int __wrap_fsync(int fd) {
    struct stat status {};
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    calls.push_back((folder ? "fsync folder " : "fsync file ") + pathOfDescriptor(fd));
    return __real_fsync(fd);
}

int __wrap_unlink(const char* path) {
    calls.push_back("unlink " + std::string(path));
    return __real_unlink(path);
}
}

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;

// Moves and replaces across file systems, each with the target's folder.
class AcrossFileSystems : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory("/dev/shm"))
            GTEST_SKIP() << "no /dev/shm";
        if (testing::onSameFileSystem("/dev/shm", target))
            GTEST_SKIP() << "/dev/shm and the build tree are one file system";
        testing::writeFile(from, "spray");
        calls.clear();
    }
    void TearDown() override {
        fs::remove(to);
        fs::remove(from);
    }

    // The order of the flush of the target folder and the removal of the source.
    void expectFlushBeforeRemoval() const {
        const auto flush = std::find(seen.begin(), seen.end(), "fsync folder " + target.string());
        const auto removal = std::find(seen.begin(), seen.end(), "unlink " + from);
        ASSERT_NE(removal, seen.end());
        EXPECT_LT(flush, removal) << "the target folder was not flushed before the source went";
    }

    const fs::path target = fs::canonical(fs::path(TAVRIX_PROGRAM_DIR).parent_path());
    const std::string from = "/dev/shm/tavrix-move-flush-" + std::to_string(::getpid());
    const std::string to = (target / ("moved-" + std::to_string(::getpid()))).string();
    std::vector<std::string> seen;
};

TEST_F(AcrossFileSystems, AMoveFlushesTheTargetFolderBeforeRemovingTheSource) {
    ASSERT_EQ(errnoOf(renameNoReplace(from, to)), 0);
    seen = calls;
    expectFlushBeforeRemoval();
}

TEST_F(AcrossFileSystems, AReplaceFlushesTheTargetFolderBeforeRemovingTheSource) {
    testing::writeFile(to, "old spray");
    ASSERT_EQ(errnoOf(replaceFile(from, to)), 0);
    seen = calls;
    expectFlushBeforeRemoval();
}

// Frame files, import files, textures and materials can all be made again.
TEST(SafeWrite, FlushesNothing) {
    const testing::TempDir dir;
    calls.clear();
    ASSERT_FALSE(writeTextAtomically(dir.file("frame.gif"), "frame").failed());
    ASSERT_FALSE(
        writeTextAtomically(dir.file("my.vmt"), "material", ExistingFile::Replace).failed());
    ASSERT_FALSE(writeTextAtomically(dir.file("my.vmt"), "again", ExistingFile::Replace).failed());
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.starts_with("fsync"); }),
              0);
}

} // namespace
} // namespace tavrix::platform
