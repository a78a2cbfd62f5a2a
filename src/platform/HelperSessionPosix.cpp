#include "platform/HelperSession.h"

#include "platform/ChildProcess.h"
#include "platform/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 50; // how often a wait looks whether it is to stop

} // namespace

// The helper talks through one socket, which its standard input and output both are.
struct HelperSession::Running {
    UniqueFd socket;
    UniqueFd pidFd;
    pid_t pid = 0;

    // Waits until the socket is ready for `events`, the helper ends, the deadline passes or the
    // wait is cancelled.
    HelperStep wait(short events, Clock::time_point deadline, const CancelToken& cancel) const {
        pollfd watched[2] = {{socket.get(), events, 0}, {pidFd.get(), POLLIN, 0}};
        for (;;) {
            if (cancel.cancelled())
                return HelperStep::Cancelled;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return HelperStep::TimedOut;
            const int ready =
                ::poll(watched, 2, static_cast<int>(std::min<long long>(left.count(), kPollMs)));
            if (ready < 0 && errno != EINTR)
                return HelperStep::Ended;
            if (ready > 0 && watched[0].revents != 0)
                return HelperStep::Done; // ready, or hung up: the next read or write tells
            if (ready > 0 && watched[1].revents != 0)
                return HelperStep::Ended;
        }
    }

    HelperStep send(Bytes bytes, Clock::time_point deadline, const CancelToken& cancel) const {
        while (!bytes.empty()) {
            const ssize_t n = ::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n > 0) {
                bytes = bytes.subspan(static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN)
                return HelperStep::Ended;
            if (const HelperStep step = wait(POLLOUT, deadline, cancel); step != HelperStep::Done)
                return step;
        }
        return HelperStep::Done;
    }

    // Receives until `out` holds `length` bytes.
    HelperStep receive(std::vector<std::byte>& out, std::uint64_t length,
                       Clock::time_point deadline, const CancelToken& cancel) const {
        std::size_t done = out.size();
        out.resize(static_cast<std::size_t>(length));
        while (done < out.size()) {
            const ssize_t n = ::recv(socket.get(), out.data() + done, out.size() - done, 0);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0 || errno != EAGAIN) {
                out.resize(done);
                return HelperStep::Ended;
            }
            if (const HelperStep step = wait(POLLIN, deadline, cancel); step != HelperStep::Done) {
                out.resize(done);
                return step;
            }
        }
        return HelperStep::Done;
    }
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
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return Failure{program_, std::strerror(errno), errno};
    UniqueFd ours(ends[0]);
    const UniqueFd theirs(ends[1]);
    ::fcntl(ours.get(), F_SETFL, O_NONBLOCK);
    Result<StartedChild> child = startChild(program_, {}, theirs.get(), theirs.get());
    if (!child.ok())
        return child.failure();
    auto running = std::make_unique<Running>();
    running->pid = child.value().pid;
    running->pidFd = std::move(child.value().pidFd);
    running->socket = std::move(ours);
    running_ = std::move(running);
    return {};
}

HelperStep HelperSession::send(std::span<const Bytes> request, Clock::time_point deadline,
                               const CancelToken& cancel) {
    if (!running_)
        return HelperStep::Ended;
    for (const Bytes part : request) {
        if (const HelperStep step = running_->send(part, deadline, cancel);
            step != HelperStep::Done)
            return step;
    }
    return HelperStep::Done;
}

HelperStep HelperSession::receive(std::vector<std::byte>& reply, std::uint64_t length,
                                  Clock::time_point deadline, const CancelToken& cancel) {
    if (!running_)
        return HelperStep::Ended;
    return running_->receive(reply, length, deadline, cancel);
}

HelperEnd HelperSession::end(bool kill) {
    if (!running_)
        return {};
    const pid_t pid = running_->pid;
    // Killed first: with its input closed first, a helper waiting for it could end on its own
    // before the signal, and a helper told to stop would seem to have ended well.
    if (kill)
        ::kill(pid, SIGKILL);
    running_->socket.reset(); // a helper waiting for the next request ends at the end of its input
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    running_.reset();
    if (WIFSIGNALED(status))
        return {HelperEnd::Kind::Signalled, static_cast<std::uint32_t>(WTERMSIG(status)),
                ::strsignal(WTERMSIG(status))};
    return {HelperEnd::Kind::Exited,
            static_cast<std::uint32_t>(WIFEXITED(status) ? WEXITSTATUS(status) : 0),
            {}};
}

} // namespace tavrix::platform
