/*
 * Checks readKeyValuesFile, which reads a KeyValues file from disk and parses it, against one good
 * file and five it must refuse. Each refusal names the file and starts with a fixed reason.
 */
#include "platform/KeyValuesFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;

TEST(KeyValuesFile, ReadsARegularFileAndSaysWhyAnythingElseIsRefused) {
    const testing::TempDir dir;
    testing::writeFile(dir.path() / "good.vdf",
                       "\"users\" { \"1\" { \"AccountName\" \"alice\" } }");
    const auto good = readKeyValuesFile(dir.file("good.vdf"));
    ASSERT_TRUE(good.ok());
    const KeyValuesEntry* name = good.value().find({"users", "1", "AccountName"});
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value, "alice");

    testing::writeFile(dir.path() / "cut.vdf", "\"users\" { \"1\" { \"AccountName\" \"alice\"");
    fs::create_directory(dir.path() / "folder.vdf");
    ASSERT_EQ(::mkfifo(dir.file("fifo.vdf").c_str(), 0600), 0); // would block a plain open
    testing::writeFile(dir.path() / "huge.vdf", "\"users\" { }");
    // One byte over kMaxKeyValuesFileSize is refused as too large, although the short text at its
    // start would parse.
    fs::resize_file(dir.path() / "huge.vdf", kMaxKeyValuesFileSize + 1); // sparse, so cheap
    const std::pair<const char*, const char*> refused[] = {
        {"missing.vdf", "cannot be opened"},
        {"cut.vdf", "is not a KeyValues file"},
        {"folder.vdf", "is a folder, not a file"},
        {"fifo.vdf", "is not a regular file"},
        {"huge.vdf", "is larger than"}};
    for (const auto& [file, reason] : refused) {
        const auto root = readKeyValuesFile(dir.file(file));
        ASSERT_FALSE(root.ok()) << file;
        EXPECT_EQ(root.failure().file, dir.file(file));
        // Only the start of the reason is compared, so anything after it, such as the limit or the
        // parse error, is not checked.
        EXPECT_TRUE(root.failure().reason.starts_with(reason)) << root.failure().reason;
    }
}

} // namespace
} // namespace tavrix::platform
