// The decoder's confinement on Windows: what Wine enforces is tested by its effect (a crash is
// contained, the job ends its processes when it closes, a hung helper is ended); what Wine does
// not enforce (memory, processor time, one process, no windows, the low-integrity token) is
// tested by reading back what Tavrix asked of the job.
#include "platform/ConfinementJob.h"
#include "platform/HelperSession.h"
#include "platform/WindowsText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdio>

namespace tavrix::platform {
namespace {

using Clock = std::chrono::steady_clock;

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

constexpr std::array<std::size_t, 1> kPrefix = {4};

std::optional<std::uint64_t> replyLength(Bytes start) {
    std::uint64_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= std::uint64_t{std::to_integer<std::uint8_t>(start[i])} << (8 * i);
    return 4 + length;
}

HelperStep ask(HelperSession& session, char request, std::vector<std::byte>& reply,
               std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const std::byte bytes[1] = {static_cast<std::byte>(request)};
    const std::array<Bytes, 1> parts = {Bytes(bytes)};
    return session.exchange(parts, kPrefix, replyLength, reply, Clock::now() + limit,
                            CancelToken::never());
}

TEST(Confinement, TheJobHoldsTheLimitsTavrixAskedFor) {
    const Result<ConfinementJob> job = ConfinementJob::create(kDecoderJobLimits);
    ASSERT_TRUE(job.ok()) << job.failure().line();
    const JobLimits& asked = job.value().asked();
    EXPECT_EQ(asked.memoryBytes, std::uint64_t{2} << 30);
    EXPECT_EQ(asked.processorSeconds, 30u);
    EXPECT_EQ(asked.processes, 1u);
    EXPECT_TRUE(asked.killOnClose);
    EXPECT_TRUE(asked.quietCrash);
    EXPECT_TRUE(asked.noUserInterface);

    const Result<JobLimits> kept = job.value().limits();
    ASSERT_TRUE(kept.ok()) << kept.failure().line();
    if (underWine()) {
        // Kill-on-close it enforces all the same (tested below).
        std::printf("Wine reads no limits of a job back: they are checked as asked for only\n");
        return;
    }
    EXPECT_EQ(kept.value(), asked);
}

// A helper that crashes costs its answer and nothing else; the next one answers.
TEST(Confinement, AHelperThatCrashesIsContained) {
    HelperSession session(TAVRIX_CONFINED_HELPER);
    ASSERT_FALSE(session.start().failed());
    std::vector<std::byte> reply;
    ASSERT_EQ(ask(session, 'e', reply), HelperStep::Done);
    EXPECT_EQ(reply.size(), 8u);

    reply.clear();
    EXPECT_EQ(ask(session, 'c', reply), HelperStep::Ended);
    const HelperEnd end = session.end(false);
    EXPECT_EQ(end.kind, HelperEnd::Kind::Crashed);
    EXPECT_EQ(end.code, 0xC0000005u); // an access violation

    ASSERT_FALSE(session.start().failed());
    reply.clear();
    EXPECT_EQ(ask(session, 'e', reply), HelperStep::Done);
}

// A helper that does not answer is ended at the deadline.
TEST(Confinement, AHelperThatHangsIsEndedAtTheDeadline) {
    HelperSession session(TAVRIX_CONFINED_HELPER);
    ASSERT_FALSE(session.start().failed());
    std::vector<std::byte> reply;
    EXPECT_EQ(ask(session, 'w', reply, std::chrono::milliseconds(300)), HelperStep::TimedOut);
    EXPECT_EQ(session.end(true).kind, HelperEnd::Kind::Exited);
}

// Closing the job ends the processes in it: Tavrix's end ends its decoder.
TEST(Confinement, ClosingTheJobEndsItsProcesses) {
    std::optional<ConfinementJob> job;
    {
        Result<ConfinementJob> made = ConfinementJob::create(kDecoderJobLimits);
        ASSERT_TRUE(made.ok()) << made.failure().line();
        job.emplace(std::move(made.value()));
    }
    // Waits on its standard input, which is this process's console or nothing: it never ends
    // by itself while the pipe below stays open.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = readEnd;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring path = win32Path(TAVRIX_CONFINED_HELPER);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(path.c_str(), path.data(), nullptr, nullptr, TRUE,
                               CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                               &process));
    CloseHandle(readEnd);
    ASSERT_FALSE(job->add(process.hProcess).failed());
    ResumeThread(process.hThread);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    job.reset();
    // The condition, not the clock: a generous bound only keeps a broken Wine from hanging.
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(writeEnd);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace
} // namespace tavrix::platform
