/*
 * Builds a Windows job object that confines the processes added to it, and a restricted token for
 * a helper process. `create` turns JobLimits into the job's extended limits and, optionally, into
 * UI restrictions. It also stores the limits it asked for, passed through the same conversion that
 * `limits()` applies to what Windows reports, so the two can be compared directly. A zero memory,
 * processor or process count means no limit of that kind. The usual order is `create`, then `add`
 * for each process, then optionally `limits()` to check what the job holds.
 */
#include "platform/ConfinementJob.h"

#include "platform/SystemError.h"

#include <windows.h>

#include <utility>

namespace tavrix::platform {

namespace {

// The UI restrictions applied together when noUserInterface is asked; limitsOf reports
// noUserInterface only when every one of these bits is set.
constexpr DWORD kUiRestrictions = JOB_OBJECT_UILIMIT_DESKTOP | JOB_OBJECT_UILIMIT_DISPLAYSETTINGS |
                                  JOB_OBJECT_UILIMIT_EXITWINDOWS | JOB_OBJECT_UILIMIT_GLOBALATOMS |
                                  JOB_OBJECT_UILIMIT_HANDLES | JOB_OBJECT_UILIMIT_READCLIPBOARD |
                                  JOB_OBJECT_UILIMIT_SYSTEMPARAMETERS |
                                  JOB_OBJECT_UILIMIT_WRITECLIPBOARD;

// Processor time is counted in units of 100 nanoseconds.
constexpr std::uint64_t kTicksPerSecond = 10'000'000;

Failure jobFailure(const char* step) {
    // GetLastError is read first, before any other call can overwrite it; the Failure names no
    // path.
    const auto error = static_cast<int>(GetLastError());
    return Failure{"", std::string(step) + ": " + systemErrorText(error), error};
}

JOBOBJECT_EXTENDED_LIMIT_INFORMATION extendedLimits(const JobLimits& limits) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
    DWORD& flags = info.BasicLimitInformation.LimitFlags;
    // A zero field leaves its flag unset, so Windows applies no limit of that kind.
    if (limits.memoryBytes != 0) {
        flags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        info.ProcessMemoryLimit = static_cast<SIZE_T>(limits.memoryBytes);
    }
    if (limits.processorSeconds != 0) {
        flags |= JOB_OBJECT_LIMIT_PROCESS_TIME;
        // Seconds become 100 ns ticks: 3 seconds give 30,000,000.
        info.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart =
            static_cast<LONGLONG>(limits.processorSeconds * kTicksPerSecond);
    }
    if (limits.processes != 0) {
        flags |= JOB_OBJECT_LIMIT_ACTIVE_PROCESS;
        info.BasicLimitInformation.ActiveProcessLimit = limits.processes;
    }
    if (limits.killOnClose)
        flags |= JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (limits.quietCrash)
        flags |= JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    return info;
}

// The limits that the two requests to Windows put, or that Windows gives back.
JobLimits limitsOf(const JOBOBJECT_EXTENDED_LIMIT_INFORMATION& info,
                   const JOBOBJECT_BASIC_UI_RESTRICTIONS& ui) {
    // A flag not set leaves its JobLimits field at its default, so an unlimited field reads back
    // as unset.
    const DWORD flags = info.BasicLimitInformation.LimitFlags;
    JobLimits limits;
    if (flags & JOB_OBJECT_LIMIT_PROCESS_MEMORY)
        limits.memoryBytes = info.ProcessMemoryLimit;
    // Integer division rounds down to whole seconds, so 3 seconds asked read back as 3.
    if (flags & JOB_OBJECT_LIMIT_PROCESS_TIME)
        limits.processorSeconds = static_cast<std::uint64_t>(
                                      info.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart) /
                                  kTicksPerSecond;
    if (flags & JOB_OBJECT_LIMIT_ACTIVE_PROCESS)
        limits.processes = info.BasicLimitInformation.ActiveProcessLimit;
    limits.killOnClose = (flags & JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE) != 0;
    limits.quietCrash = (flags & JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION) != 0;
    limits.noUserInterface = (ui.UIRestrictionsClass & kUiRestrictions) == kUiRestrictions;
    return limits;
}

} // namespace

Result<ConfinementJob> ConfinementJob::create(const JobLimits& limits) {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr)
        return jobFailure("the confinement cannot be made");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info = extendedLimits(limits);
    JOBOBJECT_BASIC_UI_RESTRICTIONS ui{limits.noUserInterface ? kUiRestrictions : 0};
    // The object is built before the limits are set, so each failure return below closes the job
    // through its destructor.
    ConfinementJob made(job, limitsOf(info, ui));
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info))
        return jobFailure("the confinement's limits cannot be set");
    // The UI restrictions are applied only when asked; otherwise the job keeps none.
    if (limits.noUserInterface &&
        !SetInformationJobObject(job, JobObjectBasicUIRestrictions, &ui, sizeof ui))
        return jobFailure("the confinement's window limits cannot be set");
    return made;
}

ConfinementJob::ConfinementJob(ConfinementJob&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), asked_(other.asked_) {}

ConfinementJob& ConfinementJob::operator=(ConfinementJob&& other) noexcept {
    if (this != &other) {
        // The job held before is closed before this object takes over the other's handle.
        if (handle_ != nullptr)
            CloseHandle(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        asked_ = other.asked_;
    }
    return *this;
}

ConfinementJob::~ConfinementJob() {
    if (handle_ != nullptr)
        CloseHandle(handle_);
}

Outcome ConfinementJob::add(void* process) const {
    // `process` is handed to AssignProcessToJobObject as its process handle.
    if (!AssignProcessToJobObject(handle_, process))
        return jobFailure("the program cannot be confined");
    return {};
}

Result<JobLimits> ConfinementJob::limits() const {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
    // Reads the limits Windows actually holds, not the stored request.
    if (!QueryInformationJobObject(handle_, JobObjectExtendedLimitInformation, &info, sizeof info,
                                   nullptr))
        return jobFailure("the confinement's limits cannot be read");
    // Wine takes the window limits but cannot tell them back: they then read as not set.
    JOBOBJECT_BASIC_UI_RESTRICTIONS ui{};
    if (!QueryInformationJobObject(handle_, JobObjectBasicUIRestrictions, &ui, sizeof ui, nullptr))
        ui.UIRestrictionsClass = 0;
    return limitsOf(info, ui);
}

void* confinedHelperToken() {
    HANDLE own = nullptr;
    // Asks only for the rights needed to copy the token and lower its integrity level.
    if (!OpenProcessToken(
            GetCurrentProcess(),
            TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY | TOKEN_ADJUST_DEFAULT, &own))
        return nullptr;
    HANDLE restricted = nullptr;
    // DISABLE_MAX_PRIVILEGE removes the token's privileges; on success the caller owns the
    // returned handle, and it is null on any failure.
    const BOOL made = CreateRestrictedToken(own, DISABLE_MAX_PRIVILEGE, 0, nullptr, 0, nullptr, 0,
                                            nullptr, &restricted);
    CloseHandle(own);
    if (!made)
        return nullptr;
    // S-1-16-4096: the low mandatory level.
    SID_IDENTIFIER_AUTHORITY mandatory = SECURITY_MANDATORY_LABEL_AUTHORITY;
    PSID low = nullptr;
    if (!AllocateAndInitializeSid(&mandatory, 1, SECURITY_MANDATORY_LOW_RID, 0, 0, 0, 0, 0, 0, 0,
                                  &low)) {
        CloseHandle(restricted);
        return nullptr;
    }
    TOKEN_MANDATORY_LABEL label{};
    label.Label.Attributes = SE_GROUP_INTEGRITY;
    label.Label.Sid = low;
    const BOOL lowered = SetTokenInformation(restricted, TokenIntegrityLevel, &label,
                                             sizeof label + GetLengthSid(low));
    // The SID can be freed here because SetTokenInformation has already applied the label to the
    // token.
    FreeSid(low);
    if (!lowered) {
        CloseHandle(restricted);
        return nullptr;
    }
    return restricted;
}

} // namespace tavrix::platform
