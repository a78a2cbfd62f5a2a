#include "platform/ChildProcess.h"

#include "platform/CommandLineQuoting.h"
#include "platform/WindowsText.h"

#include <atomic>
#include <cerrno>
#include <thread>
#include <utility>
#include <windows.h>

namespace tavrix::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether it is to stop.
constexpr DWORD kCancelPollMs = 50;
constexpr DWORD kReadChunk = 1 << 20;

// Closes a handle when it goes.
struct Handle {
    HANDLE value = nullptr;
    Handle() = default;
    explicit Handle(HANDLE handle) : value(handle) {}
    Handle(Handle&& other) noexcept : value(std::exchange(other.value, nullptr)) {}
    Handle& operator=(Handle&&) = delete;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    void reset() {
        if (value && value != INVALID_HANDLE_VALUE)
            ::CloseHandle(value);
        value = nullptr;
    }
};

// The null device, for the child's input and error output; inheritable, as the child's own.
HANDLE openNullDevice(DWORD access) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         OPEN_EXISTING, 0, nullptr);
}

// A started child: its process, whose handle says when it ends.
struct Started {
    Handle process;
    int error = 0;
};

// Starts `program` by its full path (CreateProcessW never searches when it is given one), with no
// console window of its own, inheriting exactly the three handles given and nothing else.
Started startWithHandles(const std::string& program, const std::vector<std::string>& arguments,
                         HANDLE input, HANDLE output, HANDLE errors) {
    Started started;
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<std::byte> storage(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!::InitializeProcThreadAttributeList(attributes, 1, 0, &size)) {
        started.error = lastErrno();
        return started;
    }
    HANDLE inherited[3] = {input, output, errors};
    ::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                sizeof inherited, nullptr, nullptr);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input;
    startup.StartupInfo.hStdOutput = output;
    startup.StartupInfo.hStdError = errors;
    startup.lpAttributeList = attributes;
    std::wstring line = toWide(windowsCommandLine(program, arguments));
    PROCESS_INFORMATION process{};
    const BOOL created = ::CreateProcessW(
        win32Path(program).c_str(), line.data(), nullptr, nullptr, TRUE,
        CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT | CREATE_UNICODE_ENVIRONMENT, nullptr,
        nullptr, &startup.StartupInfo, &process);
    started.error = created ? 0 : lastErrno();
    ::DeleteProcThreadAttributeList(attributes);
    if (created) {
        ::CloseHandle(process.hThread);
        started.process.value = process.hProcess;
    }
    return started;
}

// The child's output, read on a thread of its own: an anonymous pipe cannot be waited on.
class OutputReader {
public:
    OutputReader(HANDLE pipe, std::uint64_t limit)
        : pipe_(pipe), limit_(limit), thread_([this] { readAll(); }) {}
    OutputReader(const OutputReader&) = delete;
    OutputReader& operator=(const OutputReader&) = delete;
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

Result<StartedChild> startChild(const std::string& program, const std::vector<std::string>&, int,
                                int) {
    // The decoder's client on Windows holds the child by its process handle, through
    // runForOutput; a pid and a descriptor stand for nothing here.
    return systemFailure(program, "cannot be started", ENOSYS, "REASONS", "NotStarted");
}

Result<ChildEnd> runForOutput(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds limit, const CancelToken& cancel,
                              std::uint64_t outputLimit) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, kReadChunk))
        return systemFailure(program, "cannot be started", lastErrno(), "REASONS", "NotStarted");
    Handle outputRead(readEnd);
    Handle outputWrite(writeEnd);
    // Only the child's end goes to the child.
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    Handle input(openNullDevice(GENERIC_READ));
    Handle errors(openNullDevice(GENERIC_WRITE));
    Started started =
        startWithHandles(program, arguments, input.value, outputWrite.value, errors.value);
    outputWrite.reset();
    if (started.error != 0)
        return systemFailure(program, "cannot be started", started.error, "REASONS", "NotStarted");
    ChildEnd end;
    {
        OutputReader reader(outputRead.value, outputLimit);
        end.kind = waitForEnd(started.process.value, reader, Clock::now() + limit, cancel);
        if (end.kind != ChildEnd::Kind::Exited) {
            ::TerminateProcess(started.process.value, 1);
            ::WaitForSingleObject(started.process.value, INFINITE);
        }
        end.output = reader.finish();
        if (end.kind == ChildEnd::Kind::Exited && end.output.size() > outputLimit)
            end.kind = ChildEnd::Kind::TooMuchOutput;
    }
    if (end.kind == ChildEnd::Kind::Exited) {
        DWORD code = 0;
        ::GetExitCodeProcess(started.process.value, &code);
        end.code = static_cast<int>(code);
    }
    return end;
}

} // namespace tavrix::platform
