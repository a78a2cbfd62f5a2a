#include "platform/KeyValuesFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;

TEST(KeyValuesFile, ReadsARegularFileAndTakesEverythingElseForAbsent) {
    const testing::TempDir dir;
    testing::writeFile(dir.path() / "good.vdf",
                       "\"users\" { \"1\" { \"AccountName\" \"alice\" } }");
    const auto good = readKeyValuesFile(dir.file("good.vdf"));
    ASSERT_TRUE(good);
    const KeyValuesEntry* name = good->find({"users", "1", "AccountName"});
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->value, "alice");

    testing::writeFile(dir.path() / "cut.vdf", "\"users\" { \"1\" { \"AccountName\" \"alice\"");
    fs::create_directory(dir.path() / "folder.vdf");
    ASSERT_EQ(::mkfifo(dir.file("fifo.vdf").c_str(), 0600), 0); // would block a plain open
    testing::writeFile(dir.path() / "huge.vdf", "\"users\" { }");
    fs::resize_file(dir.path() / "huge.vdf", kMaxKeyValuesFileSize + 1); // sparse, so cheap
    for (const char* file : {"missing.vdf", "cut.vdf", "folder.vdf", "fifo.vdf", "huge.vdf"})
        EXPECT_FALSE(readKeyValuesFile(dir.file(file)).has_value()) << file;
}

} // namespace
} // namespace tavrix::platform
