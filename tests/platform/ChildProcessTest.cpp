/*
 * Runs /bin/sh scripts through runForOutput and checks how each end of a child is reported: an
 * exit with its code, a signal with its number, too much output, cancellation, a spent time limit,
 * and a program that cannot start. The collected output is compared as text. The last test checks
 * that a companion program's path is the running program's folder plus its name.
 */
#include "platform/ChildProcess.h"
#include "platform/CompanionProgram.h"
#include "platform/OwnProgram.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace tavrix::platform {
namespace {

using Kind = ChildEnd::Kind;

// Each way a child can end, through a shell script.
TEST(ChildProcess, EveryEndIsToldApartWithTheOutputCollected) {
    struct Case {
        const char* script;
        Kind kind;
        int code;
        std::string output;
    };
    // $$ is the shell's own process, so kill ends the child itself; output written before the
    // signal is still collected.
    const Case cases[] = {
        {"printf 'reply'", Kind::Exited, 0, "reply"},
        {"printf 'part'; exit 3", Kind::Exited, 3, "part"},
        {"kill -SEGV $$", Kind::Signalled, SIGSEGV, ""},
        {"printf 'x'; kill -KILL $$", Kind::Signalled, SIGKILL, "x"},
        // More than the limit: the child is ended, whatever it would still have written.
        {"head -c 100000 /dev/zero", Kind::TooMuchOutput, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // 4096 is the output limit in bytes, so 100000 zero bytes pass it.
        const auto end = runForOutput("/bin/sh", {"-c", c.script}, std::chrono::minutes(5),
                                      CancelToken::never(), 4096);
        ASSERT_TRUE(end.ok()) << end.failure().line();
        EXPECT_EQ(end.value().kind, c.kind);
        // Code and output are not checked after TooMuchOutput, since the child is stopped partway.
        if (c.kind != Kind::TooMuchOutput) {
            EXPECT_EQ(end.value().code, c.code);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(end.value().output.data()),
                                  end.value().output.size()),
                      c.output);
        }
    }
}

// A child that never ends is stopped by a cancelled token or a spent limit, at once.
TEST(ChildProcess, AChildThatHangsIsStopped) {
    CancelToken cancelled;
    cancelled.cancel();
    // exec makes sleep the child itself, so stopping the child ends the wait. The token is
    // cancelled before the run starts.
    auto end =
        runForOutput("/bin/sh", {"-c", "exec sleep 1000"}, std::chrono::minutes(5), cancelled, 10);
    ASSERT_TRUE(end.ok());
    EXPECT_EQ(end.value().kind, Kind::Cancelled);

    // A zero time limit is already spent when the child starts.
    end = runForOutput("/bin/sh", {"-c", "exec sleep 1000"}, std::chrono::milliseconds(0),
                       CancelToken::never(), 10);
    ASSERT_TRUE(end.ok());
    EXPECT_EQ(end.value().kind, Kind::TimedOut);
}

TEST(ChildProcess, AProgramThatIsMissingIsNamedInTheFailure) {
    const auto end =
        runForOutput("/nonexistent/program", {}, std::chrono::minutes(1), CancelToken::never(), 10);
    ASSERT_FALSE(end.ok());
    EXPECT_EQ(end.failure().file, "/nonexistent/program");
}

TEST(CompanionProgram, LiesBesideTheRunningProgram) {
    const auto self = ownProgramPath();
    const auto companion = companionProgramPath("tavrix-decode");
    ASSERT_TRUE(self.ok() && companion.ok());
    // rfind('/') + 1 keeps the slash, so folder ends in '/'.
    const std::string folder = self.value().substr(0, self.value().rfind('/') + 1);
    EXPECT_EQ(companion.value(), folder + "tavrix-decode");
}

} // namespace
} // namespace tavrix::platform
