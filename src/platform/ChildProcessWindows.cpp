/*
 * Runs helper programs on Windows through startProcess. startChild hands them the caller's
 * descriptors; runForOutput collects one of their outputs through an anonymous pipe. In
 * runForOutput, OutputReader drains the pipe on its own thread while waitForEnd checks the process
 * handle, the cancel token and the deadline in 50 ms slices. On anything but a normal end the
 * process is terminated and waited for, which closes its end of the pipe and lets the reader's
 * thread finish. The exit code is read only for a child that ended by itself.
 */
#include "platform/ChildProcess.h"

#include "platform/ProcessStartWindows.h"
#include "platform/WindowsText.h"

#include <atomic>
#include <cerrno>
#include <io.h>
#include <thread>
#include <windows.h>

namespace tavrix::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether it is to stop.
constexpr DWORD kCancelPollMs = 50;
constexpr DWORD kReadChunk = 1 << 20;

// The child's output, read on a thread of its own: an anonymous pipe cannot be waited on.
class OutputReader {
public:
    // thread_ is the last member, so the thread starts only after pipe_, limit_, output_ and both
    // flags are built; moving it up would let readAll touch unbuilt members.
    OutputReader(HANDLE pipe, std::uint64_t limit)
        : pipe_(pipe), limit_(limit), thread_([this] { readAll(); }) {}
    OutputReader(const OutputReader&) = delete;
    OutputReader& operator=(const OutputReader&) = delete;
    // Joining here keeps the thread from outliving output_; after an earlier finish() the thread
    // is no longer joinable, so nothing waits twice.
    ~OutputReader() { finish(); }

    bool full() const { return full_; }
    bool ended() const { return ended_; }

    // Waits for the end of the output (the child has ended, or was killed) and gives it.
    std::vector<std::byte> finish() {
        if (thread_.joinable())
            thread_.join();
        return std::move(output_);
    }

private:
    void readAll() {
        std::vector<std::byte> chunk(kReadChunk);
        DWORD got = 0;
        // ReadFile fails or gives 0 bytes only once every write end is closed, so the parent's
        // copy must be closed first. Reading stops at the first chunk that passes the limit; the
        // child may then block on a full pipe until it is killed.
        while (!full_ && ::ReadFile(pipe_, chunk.data(), kReadChunk, &got, nullptr) && got > 0) {
            output_.insert(output_.end(), chunk.begin(), chunk.begin() + got);
            if (output_.size() > limit_)
                full_ = true;
        }
        ended_ = true;
    }

    HANDLE pipe_;
    std::uint64_t limit_;
    std::vector<std::byte> output_;
    std::atomic<bool> full_{false};
    std::atomic<bool> ended_{false};
    std::thread thread_;
};

// Cancel and output size are checked before each slice, so a stop is seen within about 50 ms. With
// 120 ms left, the waits are 50, 50 and 20 ms, then TimedOut.
ChildEnd::Kind waitForEnd(HANDLE process, const OutputReader& reader, Clock::time_point deadline,
                          const CancelToken& cancel) {
    for (;;) {
        if (cancel.cancelled())
            return ChildEnd::Kind::Cancelled;
        if (reader.full())
            return ChildEnd::Kind::TooMuchOutput;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return ChildEnd::Kind::TimedOut;
        const DWORD slice = static_cast<DWORD>(std::min<long long>(left, kCancelPollMs));
        if (::WaitForSingleObject(process, slice) == WAIT_OBJECT_0)
            return ChildEnd::Kind::Exited;
    }
}

} // namespace

Result<StartedChild> startChild(const std::string& program,
                                const std::vector<std::string>& arguments, int input, int output) {
    // The descriptors are the C runtime's; the child gets the handles beneath them.
    const auto handleOf = [](int fd) {
        return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    };
    // The null input is opened only when no input is given; the null output is always needed,
    // because error output always goes there.
    WinHandle nullInput(input < 0 ? openNullDevice(GENERIC_READ) : nullptr);
    WinHandle nullOutput(openNullDevice(GENERIC_WRITE));
    ProcessStart start;
    start.input = input < 0 ? nullInput.get() : handleOf(input);
    start.output = output < 0 ? nullOutput.get() : handleOf(output);
    start.errors = nullOutput.get();
    // A descriptor's handle is inherited only when it is marked so; the list names it alone.
    for (const HANDLE handle : {start.input, start.output})
        ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    StartedProcess started = startProcess(program, arguments, start);
    // Marked non-inheritable again once started, so children started later do not receive these
    // handles too.
    for (const int fd : {input, output}) {
        if (fd >= 0)
            ::SetHandleInformation(handleOf(fd), HANDLE_FLAG_INHERIT, 0);
    }
    if (started.error != 0)
        return systemFailure(program, "cannot be started", started.error, "REASONS", "NotStarted");
    StartedChild child;
    child.pid = static_cast<pid_t>(::GetProcessId(started.process.get()));
    // The handle moves into a shared_ptr whose deleter closes it when the last StartedChild copy
    // goes.
    child.process = std::shared_ptr<void>(started.process.release(), ::CloseHandle);
    return child;
}

Result<ChildEnd> runForOutput(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds limit, const CancelToken& cancel,
                              std::uint64_t outputLimit, const ChildSetup& setup) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    // kReadChunk is also the suggested pipe buffer size.
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, kReadChunk))
        return systemFailure(program, "cannot be started", lastErrno(), "REASONS", "NotStarted");
    WinHandle outputRead(readEnd);
    WinHandle outputWrite(writeEnd);
    // Only the child's end goes to the child.
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    const WinHandle input(openNullDevice(GENERIC_READ));
    const WinHandle discarded(openNullDevice(GENERIC_WRITE));
    const bool errors = setup.collect == ChildSetup::Collect::Errors;
    ProcessStart start;
    start.input = input.get();
    start.output = errors ? discarded.get() : outputWrite.get();
    start.errors = errors ? outputWrite.get() : discarded.get();
    start.workFolder = setup.workFolder;
    StartedProcess started = startProcess(program, arguments, start);
    // Our copy of the write end is closed right after the start. Otherwise the reader's ReadFile
    // would never see the end of the output and finish() would wait forever.
    outputWrite.reset();
    if (started.error != 0)
        return systemFailure(program, "cannot be started", started.error, "REASONS", "NotStarted");
    ChildEnd end;
    {
        OutputReader reader(outputRead.get(), outputLimit);
        end.kind = waitForEnd(started.process.get(), reader, Clock::now() + limit, cancel);
        // Terminating and then waiting ensures the child's write end is closed, so finish() below
        // returns.
        if (end.kind != ChildEnd::Kind::Exited) {
            ::TerminateProcess(started.process.get(), 1);
            ::WaitForSingleObject(started.process.get(), INFINITE);
        }
        end.output = reader.finish();
        // The child can end with more than the limit before waitForEnd saw full(). Checking here
        // gives the same result whatever the timing.
        if (end.kind == ChildEnd::Kind::Exited && end.output.size() > outputLimit)
            end.kind = ChildEnd::Kind::TooMuchOutput;
    }
    // Only a child that ended by itself has a meaningful exit code.
    if (end.kind == ChildEnd::Kind::Exited) {
        DWORD code = 0;
        ::GetExitCodeProcess(started.process.get(), &code);
        end.code = static_cast<int>(code);
    }
    return end;
}

} // namespace tavrix::platform
