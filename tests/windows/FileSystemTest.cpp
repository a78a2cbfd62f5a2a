// Safe writes, moves, copies, the folder lock, mappings and the process list on Windows.
#include "platform/FileSystem.h"
#include "platform/FileReading.h"
#include "platform/FileStamp.h"
#include "platform/FileWriting.h"
#include "platform/FolderLock.h"
#include "platform/MappedFile.h"
#include "platform/OwnProgram.h"
#include "platform/Paths.h"
#include "platform/ProcessList.h"
#include "platform/SystemError.h"
#include "platform/WindowsText.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <windows.h>

namespace tavrix::platform {
namespace {

using testing::readFile;
using testing::writeFile;

// Takes the listing's value without checking it, so the folder must be listable; "." and ".." are
// dropped so an untouched folder gives an empty list.
std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> found;
    const Result<std::vector<FolderEntry>> entries = listFolder(folder);
    for (const FolderEntry& entry : entries.value())
        if (entry.name != "." && entry.name != "..")
            found.push_back(entry.name);
    return found;
}

// A file held open as a running game holds its spray: nobody else may write or delete it.
struct HeldFile {
    // Opens for reading and shares reading only, so while the handle lives, other opens that write
    // or delete the file fail with a sharing violation; on failure the handle is
    // INVALID_HANDLE_VALUE, which the test checks.
    explicit HeldFile(const std::string& path)
        : handle(::CreateFileW(win32Path(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, 0, nullptr)) {}
    ~HeldFile() { ::CloseHandle(handle); }
    HANDLE handle;
};

// Without ExistingFile::Replace a second write must fail with EEXIST and keep "old". With it, the
// content becomes "new". Either way, no temporary file may be left beside the target.
TEST(WindowsFiles, SafeWritesKeepOrReplaceInOneStep) {
    testing::WindowsTempDir dir;
    const std::string spray = dir.file("spray.vtf");
    ASSERT_FALSE(writeTextAtomically(spray, "old").failed());
    const Outcome kept = writeTextAtomically(spray, "new");
    ASSERT_TRUE(kept.failed());
    EXPECT_EQ(kept->error, EEXIST);
    EXPECT_EQ(readFile(spray), "old");
    EXPECT_FALSE(writeTextAtomically(spray, "new", ExistingFile::Replace).failed());
    EXPECT_EQ(readFile(spray), "new");
    EXPECT_EQ(names(dir.str()), std::vector<std::string>{"spray.vtf"}); // nothing left beside
}

// A sharing violation may come back as EBUSY or EACCES; the test accepts either, but demands that
// the error names the file and has readable text. Deletion is refused too, and once the handle
// closes the original content and a lone entry remain.
TEST(WindowsFiles, AFileHeldByAnotherProgramIsNamedAndKept) {
    testing::WindowsTempDir dir;
    const std::string spray = dir.file("spray.vtf");
    writeFile(spray, "in use");
    {
        const HeldFile game(spray);
        ASSERT_NE(game.handle, INVALID_HANDLE_VALUE);
        const Outcome replaced = writeTextAtomically(spray, "new", ExistingFile::Replace);
        ASSERT_TRUE(replaced.failed());
        EXPECT_EQ(replaced->file, spray);
        EXPECT_TRUE(replaced->error == EBUSY || replaced->error == EACCES) << replaced->line();
        EXPECT_NE(systemErrorText(replaced->error), "") << replaced->line();
        const Outcome removed = removeFile(spray);
        ASSERT_TRUE(removed.failed());
        EXPECT_EQ(removed->file, spray);
    }
    EXPECT_EQ(readFile(spray), "in use");
    EXPECT_EQ(names(dir.str()), std::vector<std::string>{"spray.vtf"});
}

// Neither a rename nor a copy may replace an existing target, and both sources stay unchanged.
// Copying from a folder gives EISDIR, copying from a missing file ENOENT, and replacing a folder
// EISDIR. A file can move into a folder and the folder can be renamed, but a non-empty folder
// cannot be removed.
TEST(WindowsFiles, MovesAndCopiesNeverReplace) {
    testing::WindowsTempDir dir;
    writeFile(dir.file("a.tga"), "a");
    writeFile(dir.file("b.tga"), "b");
    EXPECT_EQ(errnoOf(renameNoReplace(dir.file("a.tga"), dir.file("b.tga"))), EEXIST);
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("a.tga"), dir.file("b.tga"))), EEXIST);
    EXPECT_EQ(readFile(dir.file("a.tga")), "a");
    EXPECT_EQ(readFile(dir.file("b.tga")), "b");
    ASSERT_FALSE(makeFolder(dir.file("folder")).failed());
    EXPECT_EQ(errnoOf(makeFolder(dir.file("folder"))), EEXIST);
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("folder"), dir.file("c"))), EISDIR);
    EXPECT_EQ(errnoOf(copyFileExclusive(dir.file("missing"), dir.file("c"))), ENOENT);
    EXPECT_EQ(errnoOf(replaceFile(dir.file("a.tga"), dir.file("folder"))), EISDIR);
    ASSERT_FALSE(renameNoReplace(dir.file("a.tga"), dir.file("folder\\a.tga")).failed());
    ASSERT_FALSE(renameNoReplace(dir.file("folder"), dir.file("moved")).failed());
    EXPECT_EQ(readFile(dir.file("moved\\a.tga")), "a");
    EXPECT_EQ(errnoOf(removeFolder(dir.file("moved"))), ENOTEMPTY);
}

// "GIF89a" is 6 bytes, so a limit of 5 must give EFBIG, and byte 3 is '8'. An empty file maps to
// empty bytes. A folder gives EISDIR to both the reader and the mapping.
TEST(WindowsFiles, ReadersRefuseFoldersAndReadFiles) {
    testing::WindowsTempDir dir;
    writeFile(dir.file("picture.gif"), "GIF89a");
    writeFile(dir.file("empty.gif"), "");
    ASSERT_FALSE(makeFolder(dir.file("folder.gif")).failed());
    EXPECT_EQ(readWholeFile(dir.file("folder.gif")).failure().error, EISDIR);
    EXPECT_EQ(MappedFile::openReadOnly(dir.file("folder.gif")).failure().error, EISDIR);
    EXPECT_EQ(readWholeFile(dir.file("missing.gif")).failure().error, ENOENT);
    EXPECT_EQ(readWholeText(dir.file("picture.gif")).value(), "GIF89a");
    const Result<MappedFile> mapped = MappedFile::openReadOnly(dir.file("picture.gif"));
    ASSERT_TRUE(mapped.ok());
    EXPECT_EQ(mapped.value().bytes().size(), 6u);
    EXPECT_EQ(char(mapped.value().bytes()[3]), '8');
    EXPECT_TRUE(MappedFile::openReadOnly(dir.file("empty.gif")).value().bytes().empty());
    EXPECT_EQ(readWholeText(dir.file("picture.gif"), 5).failure().error, EFBIG);
}

// The read-only bit is set through the system directly, so isReadOnly and makeWritable are each
// checked against the real attribute. The stamp keeps its inode across a rewrite, yet changes
// because the size grows from 3 to 5.
TEST(WindowsFiles, ReadOnlyFlagAndStamp) {
    testing::WindowsTempDir dir;
    const std::string file = dir.file("spray.vmt");
    writeFile(file, "one");
    EXPECT_FALSE(isReadOnly(file).value());
    ASSERT_TRUE(::SetFileAttributesW(win32Path(file).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(isReadOnly(file).value());
    EXPECT_FALSE(makeWritable(file).failed());
    EXPECT_FALSE(isReadOnly(file).value());
    const FileStamp before = fileStamp(file).value();
    writeFile(file, "three");
    const FileStamp after = fileStamp(file).value();
    EXPECT_EQ(after.size, 5);
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_NE(after, before);
}

// The second take fails with EWOULDBLOCK while the first is held. After the scope ends the lock is
// free again. A missing folder gives ENOENT, and the lock's file leaves nothing behind.
TEST(WindowsFiles, OneFolderLockHolderAtATime) {
    testing::WindowsTempDir dir;
    {
        const Result<FolderLock> first = FolderLock::take(dir.str());
        ASSERT_TRUE(first.ok()) << first.failure().line();
        EXPECT_EQ(FolderLock::take(dir.str()).failure().error, EWOULDBLOCK);
    }
    EXPECT_TRUE(FolderLock::take(dir.str()).ok());
    EXPECT_EQ(FolderLock::take(dir.file("missing")).failure().error, ENOENT);
    EXPECT_TRUE(names(dir.str()).empty()); // the lock's file goes with its holder
}

// Uses this test program's own file name and an uppercase copy of it; both must be found. An
// unknown name gives false rather than a failure.
TEST(WindowsFiles, TheProcessListFindsProgramsWhateverTheirCase) {
    const std::string self = std::string(afterLastSeparator(ownProgramPath().value()));
    std::string upper = self;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(isProcessRunning(self).value()) << self;
    EXPECT_TRUE(isProcessRunning(upper).value()) << upper;
    EXPECT_FALSE(isProcessRunning("no-such-program.exe").value());
}

} // namespace
} // namespace tavrix::platform
