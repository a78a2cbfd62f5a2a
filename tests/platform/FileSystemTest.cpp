/*
 * Tests the file helpers of the platform layer inside a temporary folder: path kinds read with
 * lstat, copies and replaces that refuse folders and existing targets, the mount point of a path,
 * a folder lock held by one process at a time, folder listings, the read-only flag and writes that
 * must finish. Each test builds its files with TempDir. It checks both the errno the helper
 * reports, through errnoOf or its failure, and what is left on disk afterwards, so a refused call
 * is also seen to change nothing.
 */
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/FolderLock.h"
#include "platform/UniqueFd.h"

#include "FileSizeLimit.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::entryNames;
using testing::onSameFileSystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Returns only the permission bits of a path without following a link, so results compare directly
// with values such as 0444; if lstat fails, the failure is reported and the zeroed stat gives 0.
mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(FileSystem, PathKindsFollowLstatAndNeverFollowLinks) {
    TempDir dir;
    writeFile(dir.file("file"), "x");
    fs::create_directory(dir.file("folder"));
    fs::create_directory_symlink(dir.file("folder"), dir.file("linkToFolder"));
    fs::create_symlink(dir.file("gone"), dir.file("dangling"));
    // A link to itself, so any path through it fails with ELOOP.
    fs::create_symlink(dir.file("loop"), dir.file("loop"));
    // Each case pairs a name with the kind pathKind must give and the errno readPathKind must fail
    // with, which matters only for Unreadable; links count as files whatever they point at,
    // because lstat does not follow them.
    const struct {
        const char* name;
        PathKind kind;
        int error;
    } cases[] = {
        {"missing", PathKind::Missing, ENOENT},
        {"file/below", PathKind::Missing, ENOTDIR}, // a path through a file
        {"loop/below", PathKind::Unreadable, ELOOP},
        {"file", PathKind::File, 0},
        {"linkToFolder", PathKind::File, 0},
        {"dangling", PathKind::File, 0},
        {"folder", PathKind::Folder, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pathKind(dir.file(c.name)), c.kind) << c.name;
        // Where the kind cannot be known, the failure says why.
        const Result<PathKind> read = readPathKind(dir.file(c.name));
        // A failed read is mapped to Unreadable so the same expected kind checks both functions;
        // ENOENT and ENOTDIR must come back as a successful Missing, and only loop/below may fail.
        EXPECT_EQ(read.ok() ? read.value() : PathKind::Unreadable, c.kind) << c.name;
        EXPECT_EQ(read.ok() ? 0 : read.failure().error,
                  c.kind == PathKind::Unreadable ? c.error : 0)
            << c.name;
    }
}

TEST(FileSystem, ExclusiveCopyKeepsPermissionsAndNeverReplaces) {
    TempDir dir;
    writeFile(dir.file("source"), "payload");
    fs::permissions(dir.file("source"), fs::perms(0444)); // read-only survives the umask
    ASSERT_EQ(errnoOf(copyFileExclusive(dir.file("source"), dir.file("copy"))), 0);
    EXPECT_EQ(readFile(dir.file("copy")), "payload");
    EXPECT_EQ(modeOf(dir.file("copy")), 0444u);

    writeFile(dir.file("taken"), "old");
    // An existing target gives EEXIST and keeps its old content.
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("source"), dir.file("taken"))), EEXIST);
    EXPECT_EQ(readFile(dir.file("taken")), "old");
    // A dangling link in the way is not written through.
    fs::create_symlink(dir.file("elsewhere"), dir.file("link"));
    // The link itself counts as existing, so nothing is created where it points.
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("source"), dir.file("link"))), EEXIST);
    EXPECT_FALSE(fs::exists(dir.file("elsewhere")));
}

TEST(FileSystem, ExclusiveCopyRefusesWhatIsNotARegularFile) {
    TempDir dir;
    fs::create_directory(dir.file("folder"));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("folder"), dir.file("a"))), EISDIR);
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("pipe"), dir.file("b"))),
              EINVAL); // returns, no hang
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("missing"), dir.file("c"))), ENOENT);
    // The failure names the file and what could not be done with it.
    const Outcome missing = copyFileExclusive(dir.file("missing"), dir.file("c"));
    ASSERT_TRUE(missing.failed());
    // rfind at 0 checks that the line starts with the source, ": cannot be copied to " and the
    // target; whatever follows is not checked.
    EXPECT_EQ(
        missing->line().rfind(dir.file("missing") + ": cannot be copied to " + dir.file("c"), 0),
        0u)
        << missing->line();
    // None of the refused copies left a target behind.
    for (const char* name : {"a", "b", "c"})
        EXPECT_FALSE(fs::exists(dir.file(name))) << name;
}

// Renames that never replace are tested on every kind of file system in NoHardLinksTest.cpp.

TEST(FileSystem, ReplacingPutsTheNewFileInPlaceInOneStepButNeverOverAFolder) {
    TempDir dir;
    writeFile(dir.file("old"), "old spray");
    writeFile(dir.file("new"), "new spray");
    // The name "new" is gone afterwards, so the file was moved rather than copied.
    ASSERT_EQ(errnoOf(replaceFile(dir.file("new"), dir.file("old"))), 0);
    EXPECT_EQ(readFile(dir.file("old")), "new spray");
    EXPECT_FALSE(fs::exists(dir.file("new")));

    // A replace also works when the target does not exist yet.
    ASSERT_EQ(errnoOf(replaceFile(dir.file("old"), dir.file("first"))), 0); // nothing there yet
    fs::create_directory(dir.file("folder"));
    // A folder target is refused with EISDIR and a missing source with ENOENT; both leave "first"
    // with its content.
    EXPECT_EQ(errnoOf(replaceFile(dir.file("first"), dir.file("folder"))), EISDIR);
    EXPECT_EQ(errnoOf(replaceFile(dir.file("missing"), dir.file("first"))), ENOENT);
    EXPECT_EQ(readFile(dir.file("first")), "new spray");
    // Only the two names remain, so no temporary file was left beside them.
    EXPECT_EQ(entryNames(dir.path()), (std::vector<std::string>{"first", "folder"}));
}

TEST(FileSystem, ReplacingAcrossFileSystemsLeavesOneCompleteFile) {
    TempDir dir;
    // otherFileSystem gives an empty path when no second file system is found, and the test is
    // then skipped.
    const fs::path other = testing::otherFileSystem(dir.path());
    if (other.empty())
        GTEST_SKIP() << "no second file system (/dev/shm) at hand";
    const TempDir elsewhere(other);
    writeFile(dir.file("old"), "old spray");
    writeFile(elsewhere.file("new"), "new spray");
    fs::permissions(elsewhere.file("new"), fs::perms(0444));
    // Across file systems the file still arrives complete, keeps the source's mode 0444, and the
    // source is removed.
    ASSERT_EQ(errnoOf(replaceFile(elsewhere.file("new"), dir.file("old"))), 0);
    EXPECT_EQ(readFile(dir.file("old")), "new spray");
    EXPECT_EQ(modeOf(dir.file("old")), 0444u);
    EXPECT_FALSE(fs::exists(elsewhere.file("new")));

    writeFile(elsewhere.file("another"), "x");
    fs::create_directory(dir.file("folder"));
    // On failure the source stays where it was and no partial file appears in the target folder.
    EXPECT_EQ(errnoOf(replaceFile(elsewhere.file("another"), dir.file("folder"))), EISDIR);
    EXPECT_TRUE(fs::exists(elsewhere.file("another")));
    EXPECT_EQ(entryNames(dir.path()), (std::vector<std::string>{"folder", "old"}));
}

TEST(FileSystem, TheMountPointIsWhereTheDriveOfAPathBegins) {
    // The root is its own mount point; the remaining checks need /dev/shm mounted separately.
    EXPECT_EQ(mountPointOf("/"), "/");
    if (!fs::is_directory("/dev/shm") || onSameFileSystem("/dev/shm", "/dev"))
        GTEST_SKIP() << "/dev/shm is no file system of its own here";
    const TempDir dir("/dev/shm");
    // A path whose last parts do not exist still gives the mount it would lie on.
    EXPECT_EQ(mountPointOf(dir.file("missing/deeper")), "/dev/shm");
    fs::create_directory_symlink("/dev/shm", dir.file("link"));
    EXPECT_EQ(mountPointOf(dir.file("link")), "/dev/shm");
}

TEST(FolderLock, OneHolderAtATimeAndNoneAfterItsProcessEnded) {
    TempDir dir;
    {
        // The first lock lives until the end of this block; while it is held, a second take fails
        // with EWOULDBLOCK, even from the same process.
        Result<FolderLock> first = FolderLock::take(dir.str());
        ASSERT_TRUE(first.ok()) << first.failure().line();
        EXPECT_EQ(FolderLock::take(dir.str()).failure().error, EWOULDBLOCK);
    }
    // Destroying the FolderLock released it, so a new take succeeds; that lock is released at once
    // as a temporary.
    EXPECT_TRUE(FolderLock::take(dir.str()).ok());
    EXPECT_EQ(FolderLock::take(dir.file("missing")).failure().error, ENOENT);

    // A holder that is killed never gets to let go: the lock goes with its process.
    int ready[2];
    // The pipe makes the parent wait until the child has tried the lock, so the EWOULDBLOCK check
    // cannot run before the child holds it.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child reports 'y' or 'n' over the pipe, then waits in pause() until it is killed, so it
    // never unlocks on its own.
    if (holder == 0) {
        const Result<FolderLock> held = FolderLock::take(dir.str());
        const char state = held.ok() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'y');
    // The parent is refused while the child holds the lock; after SIGKILL and waitpid the lock is
    // free again without any release.
    EXPECT_EQ(FolderLock::take(dir.str()).failure().error, EWOULDBLOCK);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(FolderLock::take(dir.str()).ok());
}

TEST(FileSystem, ListingGivesDotEntriesFirstThenNamesInOrder) {
    TempDir dir;
    writeFile(dir.file("b.txt"), "");
    fs::create_directory(dir.file("c"));
    fs::create_directory_symlink(dir.file("c"), dir.file("a-link"));
    // With a trailing slash in the argument, each entry path is still expected as folder, one
    // slash, name.
    const Result<std::vector<FolderEntry>> listing = listFolder(dir.str() + "/");
    ASSERT_TRUE(listing.ok());
    const std::vector<FolderEntry>& entries = listing.value();
    ASSERT_EQ(entries.size(), 5u);
    // The dot entries come first, then names in byte order; the link to a folder counts as no
    // folder, because it is not followed.
    const std::pair<const char*, bool> expected[] = {
        {".", true}, {"..", true}, {"a-link", false}, {"b.txt", false}, {"c", true}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].first);
        EXPECT_EQ(entries[i].isFolder, expected[i].second) << entries[i].name;
        EXPECT_EQ(entries[i].path, dir.str() + "/" + expected[i].first);
    }
    const Result<std::vector<FolderEntry>> missing = listFolder(dir.file("missing"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().error, ENOENT);
    // A failed listing names the folder it tried.
    EXPECT_EQ(missing.failure().file, dir.file("missing"));
}

TEST(FileSystem, ReadOnlyIsTheOwnersWriteBit) {
    TempDir dir;
    writeFile(dir.file("file"), "x");
    // 0544 clears only the owner's write bit; makeWritable is expected to set just that bit again,
    // giving 0744.
    fs::permissions(dir.file("file"), fs::perms(0544));
    fs::create_symlink(dir.file("file"), dir.file("link"));
    const Result<bool> file = isReadOnly(dir.file("file"));
    ASSERT_TRUE(file.ok());
    EXPECT_TRUE(file.value());
    const Result<bool> link = isReadOnly(dir.file("link"));
    ASSERT_TRUE(link.ok());
    EXPECT_FALSE(link.value()); // a link has no flag of its own
    EXPECT_EQ(isReadOnly(dir.file("missing")).failure().error, ENOENT);

    ASSERT_EQ(errnoOf(makeWritable(dir.file("file"))), 0);
    EXPECT_EQ(modeOf(dir.file("file")), 0744u);
}

// A write goes on until every byte is out; a disk that is full names the file and keeps errno.
TEST(FileWriting, WriteAllWritesEverythingOrNamesTheFile) {
    const testing::TempDir dir;
    const std::string path = dir.file("out.bin");
    // The first write makes the file 100000 bytes long, so the second write crosses the
    // 150000-byte limit partway through.
    const std::vector<std::byte> bytes(100000, std::byte{7});
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd);
    EXPECT_FALSE(writeAll(fd.get(), bytes, path).failed());
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());

    // The descriptor is already at offset 100000, so the limit stops this write partway; the
    // failure must keep EFBIG and name the file.
    const testing::ScopedFileSizeLimit full(150000);
    const Outcome failed = writeAll(fd.get(), bytes, path);
    ASSERT_TRUE(failed.failed());
    EXPECT_EQ(failed->file, path);
    EXPECT_EQ(failed->error, EFBIG);
    EXPECT_EQ(failed->line().rfind(path + ": cannot be written", 0), 0u) << failed->line();
}

} // namespace
} // namespace tavrix::platform
