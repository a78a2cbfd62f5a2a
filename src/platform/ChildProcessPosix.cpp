#include "platform/ChildProcess.h"

#include "platform/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavrix::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether it is to stop.
constexpr int kCancelPollMs = 50;
// A larger pipe lets a decoded picture through in fewer rounds.
constexpr int kPipeBytes = 1 << 20;
constexpr std::size_t kReadChunk = 1 << 20;

struct SpawnFiles {
    posix_spawn_file_actions_t actions;
    SpawnFiles() { posix_spawn_file_actions_init(&actions); }
    ~SpawnFiles() { posix_spawn_file_actions_destroy(&actions); }
    SpawnFiles(const SpawnFiles&) = delete;
    SpawnFiles& operator=(const SpawnFiles&) = delete;
};

// The child's descriptor `fd` is `given`, or /dev/null opened with `flags` when none is given.
void passDescriptor(SpawnFiles& files, int fd, int given, int flags) {
    if (given >= 0)
        posix_spawn_file_actions_adddup2(&files.actions, given, fd);
    else
        posix_spawn_file_actions_addopen(&files.actions, fd, "/dev/null", flags, 0);
}

enum class Read { More, Ended, Full };

// Reads what is there without blocking.
Read readAvailable(int fd, std::vector<std::byte>& output, std::uint64_t limit) {
    for (;;) {
        const std::size_t used = output.size();
        output.resize(used + kReadChunk);
        const ssize_t n = ::read(fd, output.data() + used, kReadChunk);
        output.resize(used + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n > 0) {
            if (output.size() > limit)
                return Read::Full;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN ? Read::More : Read::Ended;
    }
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Collects the output until the child ends; Exited stands for "ended by itself".
ChildEnd::Kind collect(int outputRead, int pidFd, Clock::time_point deadline,
                       const CancelToken& cancel, std::uint64_t limit,
                       std::vector<std::byte>& output) {
    // poll skips a negative descriptor: the output once it has ended, the pidfd when there is
    // none (then the end of the output stands for the end of the child).
    pollfd watched[2] = {{outputRead, POLLIN, 0}, {pidFd, POLLIN, 0}};
    for (;;) {
        if (watched[0].fd < 0 && watched[1].fd < 0)
            return ChildEnd::Kind::Exited;
        if (cancel.cancelled())
            return ChildEnd::Kind::Cancelled;
        const int left = remainingMs(deadline);
        const int slice = std::min(left, kCancelPollMs);
        const int ready = ::poll(watched, 2, slice);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (ready == 0 && left <= slice))
            return ChildEnd::Kind::TimedOut;
        if (watched[0].fd >= 0 && watched[0].revents != 0) {
            const Read read = readAvailable(outputRead, output, limit);
            if (read == Read::Full)
                return ChildEnd::Kind::TooMuchOutput;
            if (read == Read::Ended)
                watched[0].fd = -1;
        }
        if (watched[1].fd >= 0 && watched[1].revents != 0) {
            if (watched[0].fd >= 0 && readAvailable(outputRead, output, limit) == Read::Full)
                return ChildEnd::Kind::TooMuchOutput;
            return ChildEnd::Kind::Exited;
        }
    }
}

} // namespace

namespace {

// Starts the program with the three descriptors given (-1: /dev/null), in `workFolder` when one
// is given.
Result<StartedChild> spawn(const std::string& program, const std::vector<std::string>& arguments,
                           int input, int output, int errors, const std::string& workFolder) {
    SpawnFiles files;
    passDescriptor(files, STDIN_FILENO, input, O_RDONLY);
    passDescriptor(files, STDOUT_FILENO, output, O_WRONLY);
    passDescriptor(files, STDERR_FILENO, errors, O_WRONLY);
    if (!workFolder.empty())
        posix_spawn_file_actions_addchdir_np(&files.actions, workFolder.c_str());
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    StartedChild child;
    const int error =
        posix_spawn(&child.pid, program.c_str(), &files.actions, nullptr, argv.data(), environ);
    if (error != 0)
        return systemFailure(program, "cannot be started", error, "REASONS", "NotStarted");
    // Called directly: glibc 2.36's <sys/pidfd.h> declares it without C linkage.
    child.pidFd.reset(static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0)));
    return child;
}

} // namespace

Result<StartedChild> startChild(const std::string& program,
                                const std::vector<std::string>& arguments, int input, int output) {
    return spawn(program, arguments, input, output, -1, {});
}

Result<ChildEnd> runForOutput(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds limit, const CancelToken& cancel,
                              std::uint64_t outputLimit, const ChildSetup& setup) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return systemFailure(program, "cannot be started", errno, "REASONS", "NotStarted");
    UniqueFd outputRead(ends[0]);
    UniqueFd outputWrite(ends[1]);
    ::fcntl(outputRead.get(), F_SETPIPE_SZ, kPipeBytes);
    // The child's end blocks as usual; only ours reads without waiting.
    ::fcntl(outputWrite.get(), F_SETFL, 0);
    const bool errors = setup.collect == ChildSetup::Collect::Errors;
    Result<StartedChild> child = spawn(program, arguments, -1, errors ? -1 : outputWrite.get(),
                                       errors ? outputWrite.get() : -1, setup.workFolder);
    outputWrite.reset();
    if (!child.ok())
        return child.failure();
    const pid_t pid = child.value().pid;
    ChildEnd end;
    end.kind = collect(outputRead.get(), child.value().pidFd.get(), Clock::now() + limit, cancel,
                       outputLimit, end.output);
    if (end.kind != ChildEnd::Kind::Exited)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (end.kind == ChildEnd::Kind::Exited && WIFSIGNALED(status)) {
        end.kind = ChildEnd::Kind::Signalled;
        end.code = WTERMSIG(status);
        end.signalName = ::strsignal(end.code);
    } else if (end.kind == ChildEnd::Kind::Exited) {
        end.code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
    return end;
}

} // namespace tavrix::platform
