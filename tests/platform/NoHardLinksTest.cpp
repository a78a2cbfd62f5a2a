// exFAT, FAT32 and many network shares have no hard links and cannot rename without replacing;
// most keep no permissions or times on files either. link, renameat2, fchmod and futimens are
// wrapped at link time (-Wl,--wrap) to fail as theirs do, so that the moves that must never
// replace their target are seen to take the way that works there; write is wrapped too, to fill
// a drive on demand.
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

int linkError = 0;      // what link() fails with; 0 lets it through
int renameat2Error = 0; // the same for renameat2()
int modeError = 0;      // the same for fchmod() and futimens()
std::string fullDrive;  // writes into files below this folder fail with ENOSPC

std::string pathOfDescriptor(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

} // namespace

extern "C" {
int __real_link(const char* from, const char* to);
int __real_renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fchmod(int fd, mode_t mode);
int __real_futimens(int fd, const struct timespec times[2]);

int __wrap_link(const char* from, const char* to) {
    if (linkError == 0)
        return __real_link(from, to);
    errno = linkError;
    return -1;
}

int __wrap_renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (renameat2Error == 0)
        return __real_renameat2(fromDir, from, toDir, to, flags);
    errno = renameat2Error;
    return -1;
}

int __wrap_fchmod(int fd, mode_t mode) {
    if (modeError == 0)
        return __real_fchmod(fd, mode);
    errno = modeError;
    return -1;
}

int __wrap_futimens(int fd, const struct timespec times[2]) {
    if (modeError == 0)
        return __real_futimens(fd, times);
    errno = modeError;
    return -1;
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
    if (!fullDrive.empty() && pathOfDescriptor(fd).starts_with(fullDrive + "/")) {
        errno = ENOSPC;
        return -1;
    }
    return __real_write(fd, data, size);
}
}

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::entryNames;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// How the file systems without hard links answer: exFAT and FAT32 in the kernel, FUSE file
// systems (exfat-fuse, fusefat), network shares.
struct Missing {
    const char* what;
    int renameat2;
    int link;
    int mode; // of fchmod and futimens; 0 where they work
};

void PrintTo(const Missing& missing, std::ostream* out) {
    *out << missing.what;
}

class WithoutHardLinks : public ::testing::TestWithParam<Missing> {
protected:
    WithoutHardLinks() {
        renameat2Error = GetParam().renameat2;
        linkError = GetParam().link;
        modeError = GetParam().mode;
    }
    ~WithoutHardLinks() override {
        renameat2Error = 0;
        linkError = 0;
        modeError = 0;
        fullDrive.clear();
    }
};

TEST_P(WithoutHardLinks, ARenameStillNeverReplacesAFileOrAFolder) {
    TempDir dir;
    writeFile(dir.file("a"), "A");
    writeFile(dir.file("b"), "B");
    EXPECT_EQ(errnoOf(renameNoReplace(dir.file("a"), dir.file("b"))), EEXIST);
    EXPECT_EQ(readFile(dir.file("a")), "A");
    EXPECT_EQ(readFile(dir.file("b")), "B");
    ASSERT_EQ(errnoOf(renameNoReplace(dir.file("a"), dir.file("c"))), 0);
    EXPECT_EQ(readFile(dir.file("c")), "A");

    // rename() would quietly replace an empty folder.
    fs::create_directory(dir.file("one"));
    writeFile(dir.file("one/inside"), "1");
    fs::create_directory(dir.file("two"));
    EXPECT_EQ(errnoOf(renameNoReplace(dir.file("one"), dir.file("two"))), EEXIST);
    EXPECT_TRUE(fs::is_empty(dir.file("two")));
    ASSERT_EQ(errnoOf(renameNoReplace(dir.file("one"), dir.file("three"))), 0);
    EXPECT_EQ(readFile(dir.file("three/inside")), "1");
    EXPECT_EQ(entryNames(dir.path()), (std::vector<std::string>{"b", "c", "three", "two"}));
}

TEST_P(WithoutHardLinks, AMoveAcrossFileSystemsPutsItsCopyInPlaceWithoutALink) {
    TempDir dir;
    const fs::path other = testing::otherFileSystem(dir.path());
    if (other.empty())
        GTEST_SKIP() << "no second file system (/dev/shm) at hand";
    const TempDir elsewhere(other);
    writeFile(elsewhere.file("frame"), "frame");
    ASSERT_EQ(errnoOf(renameNoReplace(elsewhere.file("frame"), dir.file("frame"))), 0);
    EXPECT_EQ(readFile(dir.file("frame")), "frame");
    EXPECT_FALSE(fs::exists(elsewhere.file("frame")));

    writeFile(elsewhere.file("again"), "again");
    EXPECT_EQ(errnoOf(renameNoReplace(elsewhere.file("again"), dir.file("frame"))), EEXIST);
    EXPECT_EQ(readFile(dir.file("frame")), "frame");
    EXPECT_TRUE(fs::exists(elsewhere.file("again")));
    EXPECT_EQ(entryNames(dir.path()), std::vector<std::string>{"frame"});

    // A spray's install: the new texture over the old one.
    ASSERT_EQ(errnoOf(replaceFile(elsewhere.file("again"), dir.file("frame"))), 0);
    EXPECT_EQ(readFile(dir.file("frame")), "again");
    EXPECT_FALSE(fs::exists(elsewhere.file("again")));
    EXPECT_EQ(entryNames(dir.path()), std::vector<std::string>{"frame"});
}

// A safe write that must not replace takes the same way.
TEST_P(WithoutHardLinks, ASafeWriteKeepsAnExistingFile) {
    TempDir dir;
    ASSERT_FALSE(writeTextAtomically(dir.file("frame.gif"), "first").failed());
    const Outcome second = writeTextAtomically(dir.file("frame.gif"), "second");
    ASSERT_TRUE(second.failed());
    EXPECT_EQ(second->error, EEXIST);
    EXPECT_EQ(readFile(dir.file("frame.gif")), "first");
    EXPECT_EQ(entryNames(dir.path()), std::vector<std::string>{"frame.gif"});
}

INSTANTIATE_TEST_SUITE_P(FileSystems, WithoutHardLinks,
                         // ext4 misses nothing: the common way, for comparison.
                         ::testing::Values(Missing{"ext4", 0, 0, 0},
                                           Missing{"exFAT", EINVAL, EPERM, EPERM},
                                           Missing{"FUSE", EINVAL, ENOSYS, ENOSYS},
                                           Missing{"share", ENOSYS, ENOTSUP, ENOTSUP},
                                           Missing{"old kernel", ENOSYS, EINVAL, 0}),
                         [](const ::testing::TestParamInfo<Missing>& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Any other failure of link() is the move's failure: the claim is only for a missing feature.
TEST(HardLinks, AnotherFailureOfTheLinkIsTheMovesOwn) {
    TempDir dir;
    writeFile(dir.file("a"), "A");
    renameat2Error = EINVAL;
    linkError = EMLINK;
    EXPECT_EQ(errnoOf(renameNoReplace(dir.file("a"), dir.file("b"))), EMLINK);
    renameat2Error = 0;
    linkError = 0;
    EXPECT_EQ(entryNames(dir.path()), std::vector<std::string>{"a"});
}

// A drive that fills up during the copy leaves the old file and no part of the new one.
TEST(FullDrive, AReplaceOrMoveAcrossFileSystemsLeavesEverythingAsItWas) {
    TempDir dir;
    const fs::path other = testing::otherFileSystem(dir.path());
    if (other.empty())
        GTEST_SKIP() << "no second file system (/dev/shm) at hand";
    const TempDir elsewhere(other);
    writeFile(dir.file("my.vtf"), "old spray");
    writeFile(elsewhere.file("spray.vtf"), std::string(100000, 's'));
    fullDrive = dir.str();
    EXPECT_EQ(errnoOf(replaceFile(elsewhere.file("spray.vtf"), dir.file("my.vtf"))), ENOSPC);
    EXPECT_EQ(errnoOf(renameNoReplace(elsewhere.file("spray.vtf"), dir.file("new.vtf"))), ENOSPC);
    fullDrive.clear();
    EXPECT_EQ(readFile(dir.file("my.vtf")), "old spray");
    EXPECT_EQ(entryNames(dir.path()), std::vector<std::string>{"my.vtf"});
    EXPECT_EQ(fs::file_size(elsewhere.file("spray.vtf")), 100000u);
}

} // namespace
} // namespace tavrix::platform
