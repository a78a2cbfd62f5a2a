// A move across file systems must flush the target folder before the source is removed, or a
// power loss could leave neither name on disk. The file system calls are observed by wrapping
// fsync and unlink at link time (-Wl,--wrap), so the order of the calls can be checked.
#include "platform/FileSystem.h"

#include "TempDir.h"

#include <gtest/gtest.h>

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
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
        calls.push_back("fsync folder " + pathOfDescriptor(fd));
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

bool onSameFileSystem(const fs::path& a, const fs::path& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

TEST(MoveAcrossFileSystems, FlushesTheTargetFolderBeforeRemovingTheSource) {
    if (!fs::is_directory("/dev/shm"))
        GTEST_SKIP() << "no /dev/shm";
    const fs::path target = fs::canonical(fs::path(TAVRIX_PROGRAM_DIR).parent_path());
    if (onSameFileSystem("/dev/shm", target))
        GTEST_SKIP() << "/dev/shm and the build tree are one file system";
    const std::string from = "/dev/shm/tavrix-move-flush-" + std::to_string(::getpid());
    const std::string to = (target / ("moved-" + std::to_string(::getpid()))).string();
    testing::writeFile(from, "spray");

    calls.clear();
    ASSERT_EQ(renameNoReplace(from, to), 0);
    const std::vector<std::string> seen = calls;
    fs::remove(to);

    const auto flush = std::find(seen.begin(), seen.end(), "fsync folder " + target.string());
    const auto removal = std::find(seen.begin(), seen.end(), "unlink " + from);
    ASSERT_NE(removal, seen.end());
    EXPECT_LT(flush, removal) << "the target folder was not flushed before the source went";
}

} // namespace
} // namespace tavrix::platform
