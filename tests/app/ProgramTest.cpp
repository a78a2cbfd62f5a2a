// The `tavrix` program as a user starts it: commands without Qt, and the dialog program that it
// starts beside itself when no command is given.
#include "ChildProcess.h"
#include "TempDir.h"
#include "app/cli/Command.h"
#include "app/cli/DialogStart.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;
using testing::runProgram;

TEST(Program, CommandsLoadNoQt) {
    const testing::TempDir home;
    const testing::ScopedEnv homeVariable("HOME", home.str());
    const testing::ScopedEnv loaderReport("LD_DEBUG", "libs");
    const std::vector<std::vector<std::string>> commands{
        {"--version"}, {"--help"}, {"list"}, {"create"}, {"import-gif"}, {"import-wad"}};
    for (const auto& arguments : commands) {
        SCOPED_TRACE(arguments.front());
        const auto run = runProgram(TAVRIX_PROGRAM, arguments, home.str());
        EXPECT_NE(run.exitCode, -1);
        // The loader's report is there, so its silence about Qt means something.
        EXPECT_NE(run.err.find("libc.so"), std::string::npos);
        EXPECT_EQ(run.err.find("libQt"), std::string::npos);
    }
}

// Copies of the program in a temporary folder: bin/tavrix, a link to it, decoys of the dialog
// beside the link and on PATH, and a work folder to start from.
class ProgramCopy : public ::testing::Test {
protected:
    ProgramCopy() {
        for (const char* folder : {"bin", "links", "decoys", "work"})
            fs::create_directories(root.path() / folder);
        fs::copy_file(TAVRIX_PROGRAM, program);
        fs::create_symlink(program, link);
        for (const char* decoy : {"links", "decoys"})
            testing::writeFile(root.path() / decoy / kDialogProgram, "#!/bin/sh\necho decoy\n");
        for (const char* decoy : {"links", "decoys"})
            fs::permissions(root.path() / decoy / kDialogProgram, fs::perms::owner_all);
    }

    testing::TempDir root;
    const fs::path program = root.path() / "bin" / "tavrix";
    const fs::path link = root.path() / "links" / "tavrix";
    const fs::path work = root.path() / "work";
    const testing::ScopedEnv path{"PATH", (root.path() / "decoys").string()};
};

TEST_F(ProgramCopy, WithoutACommandStartsTheDialogBesideItsOwnFile) {
    fs::copy_file(TAVRIX_ARGUMENT_ECHO, root.path() / "bin" / kDialogProgram);
    for (const fs::path& started : {program, link}) {
        SCOPED_TRACE(started.string());
        const auto run = runProgram(started.string(), {}, work.string());
        // The dialog's own status, its arguments unchanged (argv[0] names what the user started:
        // the message boxes' caption comes from it) and the same current folder.
        EXPECT_EQ(run.exitCode, 7);
        EXPECT_EQ(run.out, started.string() + "\n" + work.string() + "\n");
    }
}

TEST_F(ProgramCopy, AMissingDialogIsOneFailureLine) {
    const auto run = runProgram(program.string(), {}, work.string());
    EXPECT_EQ(run.exitCode, kExitFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavrix: " + (root.path() / "bin" / kDialogProgram).string() +
                           ": cannot be started (" + platform::systemErrorText(ENOENT) + ")\n");
}

TEST(Program, WithoutACommandTheProgramDirectoryStartsQt) {
    // A platform that does not exist stops Qt at once, after it has named it: the dialog
    // program was reached without waiting for anybody.
    const testing::TempDir home;
    const testing::ScopedEnv homeVariable("HOME", home.str());
    const testing::ScopedEnv platform("QT_QPA_PLATFORM", "tavrix-no-such-platform");
    const auto run = runProgram(TAVRIX_PROGRAM, {}, home.str());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("\"tavrix-no-such-platform\""), std::string::npos) << run.err;
}

} // namespace
} // namespace tavrix::app
