#include "spray/TextureCompiler.h"

#include "platform/ProcessList.h"

#include "SprayTree.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tavrix::spray {
namespace {

namespace fs = std::filesystem;

// Runs the stand-in or real compiler of the program directory, without waiting for the stand-in
// compilers of tests running beside.
platform::Outcome compile(const std::string& program, std::string_view parameters) {
    // With a cancel token that never fires and a callback that does nothing, a run ends only when
    // the compiler exits or the time limit passes.
    return runTextureCompiler(program + "/convt/vtex", program, parameters, kCompilerTimeLimit,
                              platform::CancelToken::never(), [](const platform::CancelToken&) {});
}

TEST(TextureCompiler, RunsFromTheWorkTreeWithTheParametersSplitAtBlanks) {
    testing::TempDir program;
    fs::create_directories(program.path() / "convt");
    testing::useStandInCompiler(program.path(), "pwd > seen.txt\nprintf '[%s]' \"$@\" >> seen.txt\n"
                                                "echo to the terminal\necho to the terminal >&2");
    // Leading, doubled and trailing blanks yield exactly three arguments, and the backslash inside
    // an argument is passed through unchanged.
    EXPECT_FALSE(compile(program.str(), " -nopause  -mkdir a\\b.tga ").failed());
    EXPECT_EQ(testing::readFile(program.path() / "convt/seen.txt"),
              fs::canonical(program.path() / "convt").string() + "\n[-nopause][-mkdir][a\\b.tga]");
}

TEST(TextureCompiler, ReportsWhyItDidNotRun) {
    testing::TempDir program;
    fs::create_directories(program.path() / "convt");
    const auto missing = compile(program.str(), "x.tga");
    ASSERT_TRUE(missing.failed());
    EXPECT_NE(missing->reason.find("cannot be started"), std::string::npos) << missing->reason;

    // The reason is the last line on standard error, "the reason", not the earlier "first".
    testing::useStandInCompiler(program.path(), "echo first >&2\necho 'the reason' >&2\nexit 1");
    const auto failed = compile(program.str(), "x.tga");
    ASSERT_TRUE(failed.failed());
    EXPECT_EQ(failed->reason, "the reason");

    fs::remove(program.path() / "convt/vtex");
    fs::create_symlink(testing::realCompiler(), program.path() / "convt/vtex");
    const auto noInput = compile(program.str(), "-nopause hl2\\materialsrc\\x.tga");
    ASSERT_TRUE(noInput.failed());
    // The file the real compiler could not open is reported with forward slashes.
    EXPECT_EQ(noInput->file, "hl2/materialsrc/x.tga");
    EXPECT_NE(noInput->reason.find("cannot be opened"), std::string::npos) << noInput->reason;

    testing::useStandInCompiler(program.path(), "exit 3");
    const auto silent = compile(program.str(), "x.tga");
    ASSERT_TRUE(silent.failed());
    // With no output, the reason falls back to a message carrying the exit status.
    EXPECT_EQ(silent->reason, "the texture compiler failed with exit status 3");
}

TEST(TextureCompiler, SeesProcessesByNameWithoutRegardToCase) {
    // The name in upper case still finds a running process, while a name no process has gives
    // false.
    EXPECT_TRUE(platform::isProcessRunning("SPRAY_TESTS").value());
    EXPECT_FALSE(platform::isProcessRunning("tavrix-none").value());
}

} // namespace
} // namespace tavrix::spray
