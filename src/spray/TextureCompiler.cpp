#include "spray/TextureCompiler.h"

#include "config/ReaderTexts.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace tavrix::spray {

namespace {

using Clock = std::chrono::steady_clock;
using platform::UniqueFd;

// The compiler's error output kept for its reason: the end of it, which holds the last line.
constexpr std::size_t kKeptErrorOutput = 64 * 1024;

// The wait for other compilers: 15 ms between looks, given up after 2500 ms.
constexpr std::chrono::milliseconds kOtherCompilerPoll{15};
constexpr int kOtherCompilerLimitMs = 2500;

std::vector<std::string> splitAtBlanks(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        parts.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return parts;
}

struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

// Starts the compiler with no input, its standard output discarded and its error output into
// `errorWrite`; the pid, or the errno of the failed start.
int spawnCompiler(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workFolder, int errorWrite, pid_t& pid) {
    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files.actions, errorWrite, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&files.actions, workFolder.c_str());
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return posix_spawn(&pid, program.c_str(), &files.actions, nullptr, argv.data(), environ);
}

// Reads what is there without blocking; false at the end of the output.
bool readAvailable(int fd, std::string& kept) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            kept.append(buffer, static_cast<std::size_t>(n));
            if (kept.size() > kKeptErrorOutput)
                kept.erase(0, kept.size() - kKeptErrorOutput);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

enum class Wait { Ended, TimedOut, Cancelled };

// Waits until the child ends, the deadline passes or the wait is cancelled, collecting its error
// output meanwhile. With a pidfd the wait blocks on the child itself; without one (kernels
// before 5.3) on the end of its error output, which comes when it exits.
Wait waitForExit(pid_t pid, int errorRead, Clock::time_point deadline,
                 const platform::CancelToken& cancel, std::string& errorOutput) {
    // Called directly: glibc 2.36's <sys/pidfd.h> declares it without C linkage.
    const UniqueFd pidFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    // poll skips a negative descriptor: the output once it has ended, the pidfd when there is
    // none.
    pollfd watched[2] = {{errorRead, POLLIN, 0}, {pidFd.get(), POLLIN, 0}};
    for (;;) {
        if (watched[0].fd < 0 && watched[1].fd < 0)
            return Wait::Ended;
        if (cancel.cancelled())
            return Wait::Cancelled;
        const int left = remainingMs(deadline);
        const int slice =
            std::min(left, static_cast<int>(kCancelPollInterval.count())); // to look at `cancel`
        const int ready = ::poll(watched, 2, slice);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (ready == 0 && left <= slice))
            return Wait::TimedOut;
        if (ready == 0)
            continue;
        if (watched[0].revents != 0 && !readAvailable(errorRead, errorOutput))
            watched[0].fd = -1;
        if (watched[1].revents != 0) {
            if (watched[0].fd >= 0)
                readAvailable(errorRead, errorOutput);
            return Wait::Ended;
        }
    }
}

// "did not finish within 3 seconds", in whole seconds where the limit is.
platform::Failure timedOut(std::chrono::milliseconds limit) {
    const bool seconds = limit.count() % 1000 == 0;
    const std::string number = std::to_string(seconds ? limit.count() / 1000 : limit.count());
    return seconds
               ? config::keyedFailure(
                     {}, config::lang::kReasonCompilerTimedOut,
                     "the texture compiler did not finish within %1 seconds and was stopped",
                     {number})
               : config::keyedFailure(
                     {}, config::lang::kReasonCompilerTimedOutMs,
                     "the texture compiler did not finish within %1 ms and was stopped", {number});
}

std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of("\r\n \t");
    if (end == std::string::npos)
        return {};
    const std::size_t start = text.find_last_of('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end + 1 - (start == std::string::npos ? 0 : start + 1));
}

// The compiler's line "vtex: FILE: REASON" as a failure of that file; its files are the work
// tree's, named as they were passed, so that a build can name the user's picture instead.
platform::Failure compilerSaid(std::string_view line) {
    const std::string caption = std::string(kCompilerName) + ": ";
    if (line.starts_with(caption))
        line.remove_prefix(caption.size());
    const std::size_t colon = line.find(": ");
    if (line.starts_with("hl2/") && colon != std::string_view::npos)
        return {std::string(line.substr(0, colon)), std::string(line.substr(colon + 2))};
    return {{}, std::string(line)};
}

platform::Failure compilerFailure(int status, const std::string& errorOutput) {
    const std::string line = lastLine(errorOutput);
    if (WIFEXITED(status) && !line.empty())
        return compilerSaid(line);
    if (WIFEXITED(status))
        return config::keyedFailure({}, config::lang::kReasonCompilerExitStatus,
                                    "the texture compiler failed with exit status %1",
                                    {std::to_string(WEXITSTATUS(status))});
    return config::keyedFailure({}, config::lang::kReasonCompilerSignal,
                                "the texture compiler was ended by signal %1 (%2)",
                                {std::to_string(WTERMSIG(status)), ::strsignal(WTERMSIG(status))});
}

std::string processName(const char* pid) {
    const UniqueFd fd(
        ::open((std::string("/proc/") + pid + "/comm").c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return {};
    char buffer[64];
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n <= 0)
        return {};
    std::string name(buffer, static_cast<std::size_t>(n));
    if (name.ends_with('\n'))
        name.pop_back();
    return name;
}

platform::Failure notStarted(std::string file, int error) {
    return config::keyedSystemFailure(std::move(file), config::lang::kReasonCompilerNotStarted,
                                      "the texture compiler cannot be started", error);
}

// True only when a compiler is seen: a process list that cannot be read shows none to wait for.
bool otherCompilerSeen() {
    const platform::Result<bool> running = isProcessRunning(kCompilerName);
    return running.ok() && running.value();
}

} // namespace

void waitWhileOtherCompilersRun(const platform::CancelToken& cancel) {
    int elapsedMs = 0;
    bool keepWaiting = true;
    bool running = otherCompilerSeen();
    while (running && keepWaiting && !cancel.cancelled()) {
        std::this_thread::sleep_for(kOtherCompilerPoll);
        elapsedMs += static_cast<int>(kOtherCompilerPoll.count());
        keepWaiting = elapsedMs <= kOtherCompilerLimitMs;
        running = otherCompilerSeen();
    }
}

platform::Result<bool> isProcessRunning(std::string_view executableName) {
    const std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
    if (!processes)
        return platform::systemFailure("/proc", "the process list cannot be read", errno);
    while (const dirent* entry = ::readdir(processes.get())) {
        const std::string_view name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        if (platform::equalsIgnoringCase(processName(entry->d_name), executableName))
            return true;
    }
    return false;
}

platform::Outcome runTextureCompiler(const std::string& program,
                                     const std::string& programDirectory,
                                     std::string_view parameters, std::chrono::milliseconds limit,
                                     const platform::CancelToken& cancel,
                                     OtherCompilerWait otherCompilers) {
    const std::string workFolder = platform::joinPath(programDirectory, "convt");
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return notStarted({}, errno);
    UniqueFd errorRead(pipeEnds[0]);
    UniqueFd errorWrite(pipeEnds[1]);
    // The child's end must block as usual; only our end reads without waiting.
    ::fcntl(errorWrite.get(), F_SETFL, 0);
    pid_t pid = 0;
    const int spawnError =
        spawnCompiler(program, splitAtBlanks(parameters), workFolder, errorWrite.get(), pid);
    errorWrite.reset();
    if (spawnError != 0)
        return notStarted(program, spawnError);

    std::string errorOutput;
    const Wait wait = waitForExit(pid, errorRead.get(), Clock::now() + limit, cancel, errorOutput);
    if (wait != Wait::Ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    otherCompilers(cancel);
    if (wait == Wait::Cancelled)
        return config::keyedFailure({}, config::lang::kReasonCompilerStopped,
                                    "the texture compiler was stopped");
    if (wait == Wait::TimedOut)
        return timedOut(limit);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    return compilerFailure(status, errorOutput);
}

} // namespace tavrix::spray
