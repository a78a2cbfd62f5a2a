// Child programs on Windows: started by their full path, their arguments read back exactly as
// given, their output collected, and killed when they run too long or are cancelled.
#include "platform/ChildProcess.h"
#include "platform/CommandLineQuoting.h"
#include "platform/Utf8Path.h"
#include "platform/WindowsText.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace tavrix::platform {
namespace {

// Each entry is a case Windows quoting must survive: an empty argument, an embedded quote,
// trailing backslashes (which must be doubled before a closing quote), backslashes ahead of a
// quote, a tab, non-ASCII text and a leading pair of backslashes. The same twelve entries feed
// both the parse-back test and the real child.
const std::vector<std::string> kArguments = {
    "plain",           "with space", "",
    "quote\"inside",   "ends\\",     "ends space\\",
    "two\\\\\"quoted", "tab\there",  "C:\\Program Files\\Steam\\",
    "dir_é",           "кот 猫",     "\\\\server\\share"};

// Builds what ArgumentEcho prints for these arguments, one bracketed line each, so an empty
// argument shows as "[]" and cannot vanish unnoticed.
std::string echoed(const std::vector<std::string>& arguments) {
    std::string lines;
    for (const std::string& argument : arguments)
        lines += "[" + argument + "]\n";
    return lines;
}

// The child's text-mode standard output ends its lines with "\r\n"; dropping every carriage return
// lets the collected bytes compare with echoed.
std::string withoutCarriageReturns(const std::vector<std::byte>& output) {
    std::string text;
    for (const std::byte b : output)
        if (char(b) != '\r')
            text.push_back(char(b));
    return text;
}

// Checks windowsCommandLine against the system's own parser without starting anything: element 0
// must come back as the program path and the rest as kArguments, one for one.
TEST(WindowsChildProcess, CommandLinesReadBackAsTheyWereGiven) {
    const std::string program = "C:\\Program Files\\Tavrix\\vtex.exe";
    const std::wstring line = toWide(windowsCommandLine(program, kArguments));
    int count = 0;
    // CommandLineToArgvW returns a single block to be freed with LocalFree, so every string is
    // converted to UTF-8 before that call.
    LPWSTR* read = ::CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(read, nullptr);
    std::vector<std::string> back;
    for (int i = 0; i < count; ++i)
        back.push_back(fromWide(read[i]));
    ::LocalFree(read);
    std::vector<std::string> expected{program};
    expected.insert(expected.end(), kArguments.begin(), kArguments.end());
    EXPECT_EQ(back, expected);
}

// ArgumentEcho returns 7 only after echoing its arguments, so Exited with code 7 shows the plain
// path was taken and no flag branch.
TEST(WindowsChildProcess, AChildGetsItsArgumentsAndGivesItsOutputAndExitCode) {
    const Result<ChildEnd> end = runForOutput(
        TAVRIX_ARGUMENT_ECHO, kArguments, std::chrono::minutes(2), CancelToken::never(), 1 << 20);
    ASSERT_TRUE(end.ok()) << end.failure().line();
    EXPECT_EQ(end.value().kind, ChildEnd::Kind::Exited);
    EXPECT_EQ(end.value().code, 7);
    EXPECT_EQ(withoutCarriageReturns(end.value().output), echoed(kArguments));
}

TEST(WindowsChildProcess, ChildrenThatRunTooLongOrTooMuchAreKilled) {
    CancelToken cancelled;
    cancelled.cancel();
    const struct {
        std::vector<std::string> arguments;
        std::chrono::milliseconds limit;
        const CancelToken* cancel;
        ChildEnd::Kind kind;
    } cases[] = {
        {{"--wait"}, std::chrono::milliseconds(0), &CancelToken::never(), ChildEnd::Kind::TimedOut},
        {{"--wait"}, std::chrono::minutes(2), &cancelled, ChildEnd::Kind::Cancelled},
        {{"--flood"},
         std::chrono::minutes(2),
         &CancelToken::never(),
         ChildEnd::Kind::TooMuchOutput},
    };
    // Every case has a 64 KiB cap (1 << 16). "--flood" never stops writing, so it can only end by
    // passing that cap. "--wait" never writes, so its end comes from the zero time limit or from
    // the token cancelled before the call.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const Result<ChildEnd> end =
            runForOutput(TAVRIX_ARGUMENT_ECHO, c.arguments, c.limit, *c.cancel, 1 << 16);
        ASSERT_TRUE(end.ok()) << end.failure().line();
        EXPECT_EQ(end.value().kind, c.kind);
    }
}

// startChild hands the child the descriptors named and nothing else: an inheritable handle that
// is not named stays behind.
TEST(WindowsChildProcess, AStartedChildInheritsOnlyTheStreamsItIsGiven) {
    // _O_NOINHERIT keeps both pipe ends from being inherited unless handed over by name. The event
    // is made inheritable on purpose, so a child given every inheritable handle would see it.
    int ends[2];
    ASSERT_EQ(::_pipe(ends, 4096, _O_BINARY | _O_NOINHERIT), 0);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Manual-reset and created already set: in the child, a zero-timeout wait succeeds only if the
    // number it was given names this very event.
    const HANDLE event = ::CreateEventW(&inherit, TRUE, TRUE, nullptr);
    ASSERT_NE(event, nullptr);
    // Sent as a decimal number, matching the base-10 strtoull in ArgumentEcho.
    const std::string value = std::to_string(reinterpret_cast<std::uintptr_t>(event));
    // Our copy of the write end is closed right after the start; otherwise _read below would never
    // see end of file, even after the child exits.
    Result<StartedChild> child = startChild(TAVRIX_ARGUMENT_ECHO, {"--handle", value}, -1, ends[1]);
    ::_close(ends[1]);
    ASSERT_TRUE(child.ok()) << child.failure().line();
    std::string output;
    char buffer[256];
    for (int n; (n = ::_read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::_close(ends[0]);
    // The pipe reached end of file, but the process may still be ending; 60 seconds only bounds a
    // broken run.
    EXPECT_EQ(::WaitForSingleObject(child.value().process.get(), 60000), WAIT_OBJECT_0);
    EXPECT_GT(child.value().pid, 0);
    // "\r\n" because the child's standard output is in text mode.
    EXPECT_EQ(output, "not inherited\r\n");
    ::CloseHandle(event);
}

// The texture compiler runs in its work folder, and its error output is what is kept.
TEST(WindowsChildProcess, AChildRunsInTheFolderGivenAndGivesItsErrorOutput) {
    // The work folder's Cyrillic name checks that non-ASCII text reaches the child's current
    // directory intact.
    const testing::WindowsTempDir dir;
    ChildSetup setup;
    setup.workFolder = dir.file("работа");
    std::filesystem::create_directories(utf8Path(setup.workFolder));
    // "--where" writes to its error output, so only Collect::Errors captures the folder; 4096
    // bytes is ample for one line.
    setup.collect = ChildSetup::Collect::Errors;
    const Result<ChildEnd> end =
        runForOutput(TAVRIX_ARGUMENT_ECHO, {"--where"}, std::chrono::minutes(2),
                     CancelToken::never(), 4096, setup);
    ASSERT_TRUE(end.ok()) << end.failure().line();
    EXPECT_EQ(end.value().code, 0);
    EXPECT_EQ(withoutCarriageReturns(end.value().output), setup.workFolder + "\n");
}

// Both names must fail with ENOENT, and the failure must name the program as it was given, not
// some path it resolved to.
TEST(WindowsChildProcess, AMissingProgramIsNeverSearchedFor) {
    // "cmd.exe" lies on the search path; a bare name is not a full path and must not be found.
    for (const char* program : {"C:\\nonexistent\\program.exe", "cmd.exe"}) {
        const Result<ChildEnd> end =
            runForOutput(program, {}, std::chrono::minutes(1), CancelToken::never(), 10);
        ASSERT_FALSE(end.ok()) << program;
        EXPECT_EQ(end.failure().file, program);
        EXPECT_EQ(end.failure().error, ENOENT);
    }
}

} // namespace
} // namespace tavrix::platform
