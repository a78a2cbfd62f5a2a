// The `tavrix` program as a user starts it: commands without Qt, and the dialog program that it
// starts beside itself when no command is given.
#include "ChildProcess.h"
#include "GifBuilder.h"
#include "TempDir.h"
#include "app/cli/Command.h"
#include "app/cli/DialogStart.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// Copies of the program in a temporary folder, as a portable folder (with settings.ini and its
// work tree) and as an installed prefix (bin/ and libexec/tavrix/), a link to each, decoys of
// the dialog beside the links, in the folder started from and on PATH.
class ProgramCopy : public ::testing::Test {
protected:
    ProgramCopy() {
        for (const char* folder :
             {"portable/convt", "usr/bin", "usr/libexec/tavrix", "links", "decoys", "work"})
            fs::create_directories(root.path() / folder);
        testing::writeFile(root.path() / "portable/settings.ini", "[DEBUG]\n");
        for (const fs::path& program : {portable, installed})
            fs::copy_file(TAVRIX_PROGRAM, program);
        fs::create_symlink(portable, root.path() / "links/portable");
        fs::create_symlink(installed, root.path() / "links/installed");
        for (const char* decoy : {"links", "decoys", "work", "usr/bin"}) {
            testing::writeFile(root.path() / decoy / kDialogProgram, "#!/bin/sh\necho decoy\n");
            fs::permissions(root.path() / decoy / kDialogProgram, fs::perms::owner_all);
        }
    }

    testing::TempDir root;
    const fs::path portable = root.path() / "portable/tavrix";
    const fs::path installed = root.path() / "usr/bin/tavrix";
    const fs::path installedDialog = root.path() / "usr/libexec/tavrix" / kDialogProgram;
    const fs::path work = root.path() / "work";
    const testing::ScopedEnv path{"PATH", (root.path() / "decoys").string()};
};

TEST_F(ProgramCopy, WithoutACommandStartsTheDialogOfItsOwnInstallation) {
    fs::copy_file(TAVRIX_ARGUMENT_ECHO, portable.parent_path() / kDialogProgram);
    fs::copy_file(TAVRIX_ARGUMENT_ECHO, installedDialog);
    for (const fs::path& started :
         {portable, installed, root.path() / "links/portable", root.path() / "links/installed"}) {
        SCOPED_TRACE(started.string());
        const auto run = runProgram(started.string(), {}, work.string());
        // The dialog's own status, its arguments unchanged (argv[0] names what the user started:
        // the message boxes' caption comes from it) and the same current folder.
        EXPECT_EQ(run.exitCode, 7);
        EXPECT_EQ(run.out, started.string() + "\n" + work.string() + "\n");
    }
}

TEST_F(ProgramCopy, AMissingDialogIsOneFailureLine) {
    for (const auto& [program, dialog] :
         {std::pair{portable, portable.parent_path() / kDialogProgram},
          std::pair{installed, installedDialog}}) {
        const auto run = runProgram(program.string(), {}, work.string());
        EXPECT_EQ(run.exitCode, kExitFailed);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tavrix: " + dialog.string() + ": cannot be started (" +
                               platform::systemErrorText(ENOENT) + ")\n");
    }
}

// The folder started from decides nothing: neither its settings.ini nor a compiler in it.
TEST_F(ProgramCopy, ThePortableFolderIsTheProgramDirectoryFromAnyFolder) {
    const testing::ScopedEnv home("HOME", root.str());
    testing::writeFile(work / "settings.ini",
                       "[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=" + work.string() + "\n");
    fs::create_directories(work / "convt");
    const auto run = runProgram(portable.string(), {"list"}, work.string());
    EXPECT_NE(run.out.find("program directory: " + portable.parent_path().string() + "\n"),
              std::string::npos)
        << run.out;
}

// Installed, the program makes the player's folder at the first start from the defaults in
// share/tavrix, in the system's language when Steam names none, and keeps it afterwards.
TEST_F(ProgramCopy, InstalledItMakesThePlayersFolderInTheirLanguage) {
    const fs::path defaults = root.path() / "usr/share/tavrix";
    const fs::path resources = fs::path(TAVRIX_SOURCE_DIR) / "resources";
    fs::create_directories(defaults / "languages");
    for (const char* file : {"settings.ini", "language.ini", "languages/german.ini"})
        fs::copy_file(resources / file, defaults / file);
    const fs::path home = root.path() / "home";
    const testing::ScopedEnv homeVariable("HOME", home.string());
    const testing::ScopedEnv data("XDG_DATA_HOME", "");
    const testing::ScopedEnv all("LC_ALL", "");
    const testing::ScopedEnv messages("LC_MESSAGES", "");
    const testing::ScopedEnv lang("LANG", "de_DE.UTF-8");
    const fs::path own = home / ".local/share/tavrix";

    auto run = runProgram(installed.string(), {"list"}, work.string());
    EXPECT_NE(run.out.find("program directory: " + own.string() + "\n"), std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(testing::readFile(own / "language.ini"),
              testing::readFile(resources / "languages/german.ini"));
    EXPECT_TRUE(fs::is_directory(own / "convt/hl2/materialsrc/animated"));

    // A CustomTavrixDir that does not exist stops the start with the player's language's text.
    testing::writeFile(own / "settings.ini",
                       "[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=gone\n");
    run = runProgram(installed.string(), {"list"}, work.string());
    EXPECT_EQ(run.exitCode, kExitFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Der Ordner " + (own / "gone").string()), std::string::npos) << run.err;
    EXPECT_EQ(testing::readFile(own / "settings.ini"),
              "[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=gone\n");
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

struct TerminalRun {
    int exitCode = -1;
    std::string out;      // standard output, a pipe
    std::string terminal; // what the program wrote to its terminal: standard error
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return text; // the end, or EIO once the terminal's last user is gone
    }
}

// Runs `program` in `folder` with standard error on a terminal of its own, as in a shell.
TerminalRun runWithErrorOnTerminal(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& folder) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int terminal = -1;
    int terminalEnd = -1;
    int out[2];
    if (::openpty(&terminal, &terminalEnd, nullptr, nullptr, nullptr) != 0 || ::pipe(out) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (::chdir(folder.c_str()) != 0 || ::dup2(nothing, 0) < 0 || ::dup2(out[1], 1) < 0 ||
            ::dup2(terminalEnd, 2) < 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(terminalEnd);
    ::close(out[1]);
    TerminalRun run;
    run.out = readAll(out[0]);
    run.terminal = readAll(terminal);
    ::close(out[0]);
    ::close(terminal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A progress line on a terminal, rewritten in place and emptied at the end; nothing of it when
// standard error is a pipe. Standard output is the same either way.
TEST(Program, ImportGifShowsProgressOnlyOnATerminal) {
    const testing::TempDir root;
    const testing::ScopedEnv homeVariable("HOME", root.str());
    fs::create_directories(root.path() / ".local/share/Steam/steamapps");
    const fs::path program = root.path() / "program";
    fs::create_directories(program / "convt/imports");
    testing::writeFile(program / "settings.ini", "[DEBUG]\n");
    testing::writeFile(program / "language.ini",
                       testing::readFile(fs::path(TAVRIX_SOURCE_DIR) / "resources/language.ini"));
    const std::string tavrix = (program / "tavrix").string();
    fs::copy_file(TAVRIX_PROGRAM, tavrix);
    testing::GifBuilder gif;
    gif.image(2, 2, 1).image(2, 2, 2).image(2, 2, 3).trailer();
    testing::writeFile(root.path() / "dance.gif", gif.bytes());
    const std::string chosen = (root.path() / "dance.gif").string();

    const TerminalRun onTerminal =
        runWithErrorOnTerminal(tavrix, {"import-gif", chosen}, root.str());
    EXPECT_EQ(onTerminal.exitCode, kExitOk);
    const std::string imports = (program / "convt/imports").string();
    EXPECT_EQ(onTerminal.out, imports + "/dance_i1f000.gif\n" + imports + "/dance_i1f001.gif\n" +
                                  imports + "/dance_i1f002.gif\n");
    EXPECT_EQ(onTerminal.terminal, "\rFrames written: 1 of 3\033[K\rFrames written: 2 of 3\033[K"
                                   "\rFrames written: 3 of 3\033[K\r\033[K");

    const auto onPipe = runProgram(tavrix, {"import-gif", chosen}, root.str());
    EXPECT_EQ(onPipe.exitCode, kExitOk);
    EXPECT_EQ(onPipe.err, "");
    EXPECT_EQ(onPipe.out.size(), onTerminal.out.size());
}

} // namespace
} // namespace tavrix::app
