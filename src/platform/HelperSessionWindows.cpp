#include "platform/HelperSession.h"

#include "platform/ConfinementJob.h"
#include "platform/ProcessStartWindows.h"
#include "platform/SystemError.h"
#include "platform/WindowsText.h"

#include <windows.h>

#include <thread>
#include <utility>

namespace tavrix::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kPollMs = 50; // how often a wait looks whether it is to stop
constexpr DWORD kPipeBytes = 1 << 20;
constexpr DWORD kLargestCall = 1 << 30;

using Handle = WinHandle;

Failure startFailure(const std::string& program, int error) {
    return Failure{program, systemErrorText(error), error};
}

bool writeAllTo(HANDLE pipe, Bytes bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestCall));
        if (!WriteFile(pipe, bytes.data(), wanted, &written, nullptr) || written == 0)
            return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool readExactFrom(HANDLE pipe, std::vector<std::byte>& out, std::uint64_t length) {
    std::size_t done = out.size();
    out.resize(static_cast<std::size_t>(length));
    while (done < out.size()) {
        DWORD read = 0;
        const auto wanted =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, kLargestCall));
        if (!ReadFile(pipe, out.data() + done, wanted, &read, nullptr) || read == 0) {
            out.resize(done);
            return false;
        }
        done += read;
    }
    return true;
}

// A program started in the job: with the confined token where Windows takes it, suspended until
// it is in the job, so that not one instruction of it runs outside; only its two pipe ends and
// the null device are inherited.
struct Started {
    Handle process;
    int error = 0;
};

Started startConfined(const std::string& program, const ConfinementJob& job, HANDLE input,
                      HANDLE output, HANDLE errors) {
    Started started;
    ProcessStart start;
    start.input = input;
    start.output = output;
    start.errors = errors;
    start.suspended = true;
    const Handle token(static_cast<HANDLE>(confinedHelperToken()));
    start.token = token.get();
    StartedProcess process = startProcess(program, {}, start);
    if (process.error != 0) {
        started.error = process.error;
        return started;
    }
    if (job.add(process.process.get()).failed()) {
        // Never run unconfined.
        started.error = lastErrno();
        TerminateProcess(process.process.get(), 1);
        WaitForSingleObject(process.process.get(), INFINITE);
        return started;
    }
    ResumeThread(process.thread.get());
    started.process = std::move(process.process);
    return started;
}

} // namespace

struct HelperSession::Running {
    ConfinementJob job;
    Handle process;
    Handle toHelper;
    Handle fromHelper;
};

HelperSession::HelperSession(std::string program) : program_(std::move(program)) {}

HelperSession::~HelperSession() {
    (void)end(false);
}

bool HelperSession::running() const {
    return running_ != nullptr;
}

Outcome HelperSession::start() {
    if (running_)
        return {};
    Result<ConfinementJob> job = ConfinementJob::create(kDecoderJobLimits);
    if (!job.ok())
        return Failure{program_, job.failure().reason, job.failure().error};
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE theirInput = nullptr;
    HANDLE ourInput = nullptr;
    HANDLE ourOutput = nullptr;
    HANDLE theirOutput = nullptr;
    if (!CreatePipe(&theirInput, &ourInput, &inherit, kPipeBytes))
        return startFailure(program_, lastErrno());
    const Handle childInput(theirInput);
    Handle toHelper(ourInput);
    if (!CreatePipe(&ourOutput, &theirOutput, &inherit, kPipeBytes))
        return startFailure(program_, lastErrno());
    Handle fromHelper(ourOutput);
    const Handle childOutput(theirOutput);
    // Only the helper's ends go to the helper.
    SetHandleInformation(toHelper.get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(fromHelper.get(), HANDLE_FLAG_INHERIT, 0);
    const Handle nul(openNullDevice(GENERIC_WRITE));
    Started started =
        startConfined(program_, job.value(), childInput.get(), childOutput.get(), nul.get());
    if (started.error != 0)
        return startFailure(program_, started.error);
    auto running =
        std::make_unique<Running>(Running{std::move(job.value()), std::move(started.process),
                                          std::move(toHelper), std::move(fromHelper)});
    running_ = std::move(running);
    return {};
}

namespace {

// Anonymous pipes cannot be waited on: `work` runs on a thread of its own while this one watches
// the helper, the clock and the cancel token. A helper that is given up on is ended, which breaks
// its pipes and so ends the thread's blocked call.
template <typename Work>
HelperStep watched(HANDLE process, Work work, Clock::time_point deadline,
                   const CancelToken& cancel) {
    HelperStep outcome = HelperStep::Done;
    const Handle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (done.get() == nullptr)
        return HelperStep::Ended;
    std::thread worker([&] {
        outcome = work();
        SetEvent(done.get());
    });
    HelperStep step = HelperStep::Done;
    for (;;) {
        if (cancel.cancelled()) {
            step = HelperStep::Cancelled;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            step = HelperStep::TimedOut;
            break;
        }
        const HANDLE handles[2] = {done.get(), process};
        const DWORD slice = static_cast<DWORD>(std::min<long long>(left.count(), kPollMs));
        const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, slice);
        if (woke == WAIT_OBJECT_0)
            break;
        if (woke == WAIT_OBJECT_0 + 1) {
            // The helper ended: what it wrote before is still in the pipe for the thread.
            WaitForSingleObject(done.get(), INFINITE);
            break;
        }
    }
    // The helper holds the only other ends of both pipes: once it is gone, the thread's call
    // fails at once.
    if (step != HelperStep::Done)
        TerminateProcess(process, 1);
    worker.join();
    return step != HelperStep::Done ? step : outcome;
}

} // namespace

HelperStep HelperSession::send(std::span<const Bytes> request, Clock::time_point deadline,
                               const CancelToken& cancel) {
    if (!running_)
        return HelperStep::Ended;
    const HANDLE pipe = running_->toHelper.get();
    return watched(
        running_->process.get(),
        [&] {
            for (const Bytes part : request) {
                if (!writeAllTo(pipe, part))
                    return HelperStep::Ended;
            }
            return HelperStep::Done;
        },
        deadline, cancel);
}

HelperStep HelperSession::receive(std::vector<std::byte>& reply, std::uint64_t length,
                                  Clock::time_point deadline, const CancelToken& cancel) {
    if (!running_)
        return HelperStep::Ended;
    const HANDLE pipe = running_->fromHelper.get();
    return watched(
        running_->process.get(),
        [&] { return readExactFrom(pipe, reply, length) ? HelperStep::Done : HelperStep::Ended; },
        deadline, cancel);
}

HelperEnd HelperSession::end(bool kill) {
    if (!running_)
        return {};
    // Ended first, for the same reason as on POSIX: with its input closed first it could end on
    // its own.
    if (kill)
        TerminateProcess(running_->process.get(), 1);
    running_->toHelper.reset(); // a helper waiting for the next request ends at its input's end
    WaitForSingleObject(running_->process.get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(running_->process.get(), &code);
    running_.reset();
    // Exception codes (0xC0000005, an access violation) have the top two bits set.
    if ((code & 0xC0000000u) == 0xC0000000u)
        return {HelperEnd::Kind::Crashed, code, {}};
    return {HelperEnd::Kind::Exited, code, {}};
}

} // namespace tavrix::platform
