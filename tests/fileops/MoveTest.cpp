/*
 * Exercises FileOperation::Move within one file system and across two. Within one, it renames
 * without ever replacing a target and keeps its last error through later successes. Across
 * /dev/shm and the build tree the move has to copy, and the tests check that content, permissions
 * and modification time arrive, that no temporary file is left, that a failure leaves the source
 * whole, that a link moves as a link, and that a folder is refused. The cross-file-system tests
 * skip themselves when the two places share one file system.
 */
#include "fileops/FileOperation.h"

#include "FileOpsFixtures.h"
#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>

namespace tavrix::fileops {
namespace {

namespace fs = std::filesystem;
using platform::systemErrorText;
using testing::readFile;
using testing::writeFile;

// One operation runs every step, so each check sees the error left by the calls before it.
TEST(FileOperationMove, RenamesButNeverReplacesAndKeepsTheLastError) {
    testing::TempDir dir;
    writeFile(dir.file("a"), "A");
    writeFile(dir.file("b"), "B");
    writeFile(dir.file("folder/inside"), "I");
    testing::ScriptedPrompt prompt;
    FileOperation fo(prompt);

    // An existing target is never replaced: EEXIST, and both files keep their content.
    EXPECT_FALSE(fo.Move(dir.file("a"), dir.file("b")));
    EXPECT_EQ(fo.errorCode, static_cast<std::uint32_t>(EEXIST));
    EXPECT_EQ(fo.errorText, systemErrorText(EEXIST));
    EXPECT_EQ(readFile(dir.file("a")), "A");
    EXPECT_EQ(readFile(dir.file("b")), "B");

    // A target whose parent folder is missing gives ENOENT and leaves the source where it was.
    EXPECT_FALSE(fo.Move(dir.file("a"), dir.file("none/a")));
    EXPECT_EQ(fo.errorCode, static_cast<std::uint32_t>(ENOENT));
    EXPECT_EQ(readFile(dir.file("a")), "A");

    EXPECT_TRUE(fo.Move(dir.file("a"), dir.file("c")));
    EXPECT_TRUE(fo.Move(dir.file("folder"), dir.file("renamed")));
    EXPECT_EQ(readFile(dir.file("c")), "A");
    EXPECT_EQ(readFile(dir.file("renamed/inside")), "I");
    EXPECT_FALSE(fs::exists(dir.file("a")));
    // A success leaves the last failure in place.
    EXPECT_EQ(fo.errorCode, static_cast<std::uint32_t>(ENOENT));
    EXPECT_EQ(fo.errorText, systemErrorText(ENOENT));
    // No step asks the user anything.
    EXPECT_EQ(prompt.questionCount(), 0);
}

// One folder on /dev/shm (tmpfs) and one in the build tree: a rename between them has to copy.
class FileOperationMoveAcross : public ::testing::Test {
protected:
    // The folders are optional so they are made only here, after /dev/shm is known to exist; when
    // both land on one file system, a rename would not need to copy and the tests would prove
    // nothing.
    void SetUp() override {
        if (!fs::is_directory("/dev/shm"))
            GTEST_SKIP() << "no /dev/shm";
        shm_.emplace("/dev/shm");
        // The build-tree folder is made under the parent of TAVRIX_PROGRAM_DIR.
        build_.emplace(fs::path(TAVRIX_PROGRAM_DIR).parent_path());
        if (testing::onSameFileSystem(shm_->path(), build_->path()))
            GTEST_SKIP() << "/dev/shm and the build tree are one file system";
    }

    // Both directions: into the build tree and out of it.
    std::array<std::pair<testing::TempDir*, testing::TempDir*>, 2> directions() {
        // Each pair is (from, to): into the build tree first, then out of it.
        return {{{&*shm_, &*build_}, {&*build_, &*shm_}}};
    }

    testing::ScriptedPrompt prompt_;
    FileOperation fo_{prompt_};
    std::optional<testing::TempDir> shm_;
    std::optional<testing::TempDir> build_;
};

TEST_F(FileOperationMoveAcross, LeavesExactlyOneCompleteFile) {
    const std::string content(300 * 1024, 'x'); // several buffers' worth
    for (const auto& [from, to] : directions()) {
        writeFile(from->file("spray.vtf"), content);
        // A mode of 0640 and a time 48 hours back differ from what a freshly written file would
        // get, so finding them on the target shows they were carried over.
        fs::permissions(from->file("spray.vtf"), fs::perms(0640));
        const auto time = fs::file_time_type::clock::now() - std::chrono::hours(48);
        fs::last_write_time(from->file("spray.vtf"), time);

        ASSERT_TRUE(fo_.Move(from->file("spray.vtf"), to->file("logo.vtf"))) << fo_.errorText;
        EXPECT_FALSE(fs::exists(from->file("spray.vtf")));
        EXPECT_EQ(readFile(to->file("logo.vtf")), content);
        EXPECT_EQ(fs::status(to->file("logo.vtf")).permissions(), fs::perms(0640));
        EXPECT_EQ(fs::last_write_time(to->file("logo.vtf")), time);
        // The target folder holds only logo.vtf, so no temporary file is left beside it.
        EXPECT_EQ(testing::entryCount(to->path()), 1u); // no temporary left behind
        // The target file is removed once checked, leaving its folder empty again.
        fs::remove(to->file("logo.vtf"));
    }
}

TEST_F(FileOperationMoveAcross, FailsCleanlyAndKeepsTheSource) {
    writeFile(shm_->file("spray.vtf"), std::string(64 * 1024, 's'));
    writeFile(build_->file("taken.vtf"), "old");
    const struct {
        const char* target;
        int error;
    } cases[] = {{"missing/logo.vtf", ENOENT}, {"taken.vtf", EEXIST}};
    for (const auto& c : cases) {
        // A missing parent folder gives ENOENT and a taken name gives EEXIST, both before anything
        // is copied.
        EXPECT_FALSE(fo_.Move(shm_->file("spray.vtf"), build_->file(c.target))) << c.target;
        EXPECT_EQ(fo_.errorCode, static_cast<std::uint32_t>(c.error)) << c.target;
    }
    {
        // The copy breaks off half way.
        testing::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(fo_.Move(shm_->file("spray.vtf"), build_->file("logo.vtf")));
    }
    EXPECT_EQ(fo_.errorCode, static_cast<std::uint32_t>(EFBIG));
    // The source keeps all 64 KiB after the cut-off copy, and the build folder still holds only
    // taken.vtf, with no partial logo.vtf.
    EXPECT_EQ(readFile(shm_->file("spray.vtf")).size(), 64u * 1024);
    EXPECT_EQ(readFile(build_->file("taken.vtf")), "old");
    EXPECT_EQ(testing::entryCount(build_->path()), 1u);
}

TEST_F(FileOperationMoveAcross, MovesALinkAsALinkAndRefusesAFolder) {
    fs::create_symlink("../somewhere/else", shm_->file("link"));
    // The link's relative target text arrives unchanged even though nothing exists at that target.
    ASSERT_TRUE(fo_.Move(shm_->file("link"), build_->file("link"))) << fo_.errorText;
    EXPECT_EQ(fs::read_symlink(build_->file("link")), "../somewhere/else");
    EXPECT_FALSE(fs::is_symlink(shm_->file("link")));

    writeFile(shm_->file("folder/file"), "f");
    // A folder is not copied across file systems: EXDEV, the source folder stays whole and nothing
    // appears at the target.
    EXPECT_FALSE(fo_.Move(shm_->file("folder"), build_->file("folder")));
    EXPECT_EQ(fo_.errorCode, static_cast<std::uint32_t>(EXDEV));
    EXPECT_EQ(readFile(shm_->file("folder/file")), "f");
    EXPECT_FALSE(fs::exists(build_->file("folder")));
}

} // namespace
} // namespace tavrix::fileops
