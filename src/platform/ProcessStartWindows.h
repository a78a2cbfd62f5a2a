#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// How the Windows build starts its child programs: the one place that calls CreateProcessW.
namespace tavrix::platform {

// Owns a Win32 handle and closes it when it goes.
class WinHandle {
public:
    WinHandle() = default;
    explicit WinHandle(HANDLE handle) : value_(handle) {}
    WinHandle(WinHandle&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
    WinHandle& operator=(WinHandle&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, nullptr);
        }
        return *this;
    }
    WinHandle(const WinHandle&) = delete;
    WinHandle& operator=(const WinHandle&) = delete;
    ~WinHandle() { reset(); }

    HANDLE get() const { return value_; }
    HANDLE release() { return std::exchange(value_, nullptr); }
    void reset() {
        if (value_ != nullptr && value_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(value_);
        value_ = nullptr;
    }

private:
    HANDLE value_ = nullptr;
};

// The null device, inheritable, for a child's stream that goes nowhere.
HANDLE openNullDevice(DWORD access);

struct ProcessStart {
    HANDLE input = nullptr;  // the child's standard handles, inheritable; they and nothing else
    HANDLE output = nullptr; // are inherited
    HANDLE errors = nullptr;
    std::string workFolder; // empty: this program's own
    bool suspended = false; // its first thread waits for ResumeThread
    HANDLE token = nullptr; // started as that user where Windows takes it; else as this one
};

struct StartedProcess {
    WinHandle process;
    WinHandle thread;
    int error = 0; // the errno of a failed start
};

// Starts `program` by its full path (CreateProcessW never searches when it is given one), its
// arguments quoted as CommandLineToArgvW reads them back, with no console window of its own.
StartedProcess startProcess(const std::string& program, const std::vector<std::string>& arguments,
                            const ProcessStart& start);

} // namespace tavrix::platform
