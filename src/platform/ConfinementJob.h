#pragma once

#include "platform/Result.h"

#include <cstdint>

namespace tavrix::platform {

// What a Windows job object allows the helper programs put into it.
struct JobLimits {
    std::uint64_t memoryBytes = 0;      // committed memory of each process
    std::uint64_t processorSeconds = 0; // user time of each process
    std::uint32_t processes = 0;        // processes alive in the job at once
    bool killOnClose = false;           // closing the job ends its processes
    bool quietCrash = false;            // a crash ends the process, with no error report window
    bool noUserInterface = false;       // no desktop, clipboard, system settings, other windows

    bool operator==(const JobLimits&) const = default;
};

// The decoder's confinement on Windows, as the Linux decoder's own limits: 2 GiB, 30 seconds of
// processor time, itself alone (it starts nothing), ended with Tavrix, and no window of any kind.
inline constexpr JobLimits kDecoderJobLimits{std::uint64_t{2} << 30, 30, 1, true, true, true};

// A Windows job object: the processes put into it run under its limits, and end when it is
// closed (or when Tavrix ends, which closes it). Windows only; elsewhere the helper confines
// itself.
class ConfinementJob {
public:
    // A job with these limits; the failure says why Windows refused it.
    [[nodiscard]] static Result<ConfinementJob> create(const JobLimits& limits);

    ConfinementJob(ConfinementJob&& other) noexcept;
    ConfinementJob& operator=(ConfinementJob&& other) noexcept;
    ~ConfinementJob();

    // Puts the process (a HANDLE with the rights to be assigned and ended) into the job.
    [[nodiscard]] Outcome add(void* process) const;

    // The limits as Windows reads them back from the job. Wine keeps only some of them: the
    // others read as not set there.
    [[nodiscard]] Result<JobLimits> limits() const;

    // The limits as the requests that made the job put them to Windows.
    const JobLimits& asked() const { return asked_; }

    void* handle() const { return handle_; }

private:
    ConfinementJob(void* handle, const JobLimits& asked) : handle_(handle), asked_(asked) {}
    void* handle_ = nullptr;
    JobLimits asked_;
};

// A copy of this process's token for a confined helper: every privilege dropped and the
// integrity level low, so that it cannot write where Tavrix's own files are. Null where Windows
// does not grant it (the helper then runs with Tavrix's own token, still inside its job). The
// caller closes it.
void* confinedHelperToken();

} // namespace tavrix::platform
