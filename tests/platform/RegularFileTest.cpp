// Whole-file reads, mappings and copies share one check of what they open: only a regular file
// gives bytes; a folder, a pipe or a missing file is refused at once and says why.
#include "platform/RegularFile.h"
#include "platform/FileReading.h"
#include "platform/FileSystem.h"
#include "platform/MappedFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace tavrix::platform {
namespace {

// All four readers get the same five paths and must agree: both regular files open, even the empty
// one, while the folder, the pipe and the missing name fail with the same error number.
TEST(RegularFile, EveryReaderRefusesWhatIsNotARegularFile) {
    testing::TempDir dir;
    testing::writeFile(dir.path() / "picture.gif", "GIF89a");
    testing::writeFile(dir.path() / "empty.gif", "");
    std::filesystem::create_directory(dir.path() / "folder.gif");
    ASSERT_EQ(::mkfifo(dir.file("pipe.gif").c_str(), 0600), 0); // a plain open would wait
    const struct {
        const char* name;
        int error; // 0 for a regular file
        const char* reason;
    } cases[] = {
        {"picture.gif", 0, ""},
        {"empty.gif", 0, ""},
        {"folder.gif", EISDIR, "is a folder, not a file"},
        {"pipe.gif", EINVAL, "is not a regular file"},
        {"missing.gif", ENOENT, "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        const Result<RegularFile> opened = openRegularFile(path);
        const Result<std::vector<std::byte>> read = readWholeFile(path);
        const Result<MappedFile> mapped = MappedFile::openReadOnly(path);
        // The copy goes to a new name beside the original, and errnoOf gives 0 when the copy
        // succeeded.
        const int copied =
            errnoOf(copyFileExclusive(path, dir.file(std::string(c.name) + ".copy")));
        EXPECT_EQ(opened.ok() ? 0 : opened.failure().error, c.error);
        EXPECT_EQ(read.ok() ? 0 : read.failure().error, c.error);
        EXPECT_EQ(mapped.ok() ? 0 : mapped.failure().error, c.error);
        EXPECT_EQ(copied, c.error);
        // For a regular file, all three readers see the same number of bytes.
        if (c.error == 0) {
            EXPECT_EQ(opened.value().size(), read.value().size());
            EXPECT_EQ(mapped.value().bytes().size(), read.value().size());
            continue;
        }
        // A failed read names the path it was given, and its reason starts with the expected
        // words.
        EXPECT_EQ(read.failure().file, path);
        EXPECT_TRUE(read.failure().reason.starts_with(c.reason)) << read.failure().reason;
        EXPECT_EQ(mapped.failure().file, path);
        // Mapping fails at its Open stage, so a non-regular file is refused before any mapping is
        // tried.
        EXPECT_EQ(MappedFile::stageOf(mapped.failure()), MappedFile::Stage::Open);
    }
}

TEST(RegularFile, WholeFileReadsKeepTheirLimit) {
    testing::TempDir dir;
    testing::writeFile(dir.path() / "ten.bin", "0123456789");
    // The limit is inclusive: a ten-byte file passes a limit of 10 but fails one of 9 with EFBIG,
    // and line() joins the path and reason with ": ".
    EXPECT_TRUE(readWholeText(dir.file("ten.bin"), 10).ok());
    const Result<std::string> over = readWholeText(dir.file("ten.bin"), 9);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.failure().error, EFBIG);
    EXPECT_EQ(over.failure().line(), dir.file("ten.bin") + ": is larger than 9 bytes");
}

} // namespace
} // namespace tavrix::platform
