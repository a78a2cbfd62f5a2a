#include "picture/PictureDecoder.h"

#include "picture/DecoderReasons.h"
#include "picture/DecoderReply.h"
#include "platform/ChildProcess.h"
#include "platform/CompanionProgram.h"
#include "platform/FileReading.h"
#include "platform/SystemError.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::picture {

namespace {

using Clock = std::chrono::steady_clock;
using platform::UniqueFd;

constexpr int kPollMs = 50; // how often a wait looks whether it is to stop

// The decoder program at `program` could not be started, for the system's reason `error`.
platform::Failure notStarted(const std::string& program, int error) {
    platform::Failure failure = decoderFailure({}, config::lang::kDecoderNotStarted,
                                               {program, platform::systemErrorText(error)});
    failure.error = error;
    return failure;
}

// The decoder program cannot be found for `why`: its system's reason where it has one, since the
// line it would make names a file of its own and speaks English.
platform::Failure notFound(const platform::Failure& why) {
    const std::string reason = why.error != 0 ? platform::systemErrorText(why.error) : why.reason;
    platform::Failure failure = decoderFailure({}, config::lang::kDecoderNotFound, {reason});
    failure.error = why.error;
    return failure;
}

enum class Step { Done, Ended, TimedOut, Cancelled, Broken };

// One decoder program that decodes picture after picture, each sent through a socket: starting
// a program per picture would cost more than many a decode. It is started again after it ends,
// which it does by itself once it has used a third of its processor time, or when a picture
// crashes it.
class DecoderSession {
public:
    DecoderSession() = default;
    DecoderSession(const DecoderSession&) = delete;
    DecoderSession& operator=(const DecoderSession&) = delete;
    ~DecoderSession() { end(false); }

    platform::Result<compiler::Image> decode(const std::string& path, NeededSize needed,
                                             platform::Bytes data,
                                             const platform::CancelToken& cancel,
                                             std::chrono::milliseconds limit) {
        // A decoder that ended by itself between two pictures is started again once.
        for (int attempt = 0;; ++attempt) {
            if (!socket_) {
                if (auto failure = start(); failure.failed()) {
                    failure->file = path;
                    return failure.failure();
                }
            }
            std::vector<std::byte> reply;
            const Step step = exchange(path, needed, data, Clock::now() + limit, cancel, reply);
            if (step == Step::Done)
                return readDecoderReply(reply, path);
            const int status = end(step != Step::Ended);
            if (step == Step::Ended && reply.empty() && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0 && attempt == 0)
                continue;
            return failure(step, status, path, limit);
        }
    }

    // Sends a clip's request and takes its replies until its facts, its end or a failure; each
    // frame goes to `frame`. A frame that is refused ends the decoder, which may be mid-clip.
    platform::Result<ClipReply> exchangeClip(const std::string& path, const ClipRequest& request,
                                             platform::Bytes data, const ClipFrameTaker& frame,
                                             const platform::CancelToken& cancel,
                                             std::chrono::milliseconds limit) {
        for (int attempt = 0;; ++attempt) {
            if (!socket_) {
                if (auto failure = start(); failure.failed()) {
                    failure->file = path;
                    return failure.failure();
                }
            }
            const std::vector<std::byte> header = clipRequestHeader(request);
            const platform::Bytes name(reinterpret_cast<const std::byte*>(path.data()),
                                       path.size());
            Step step = Step::Done;
            for (const platform::Bytes part : {platform::Bytes(header), name, data}) {
                if (step == Step::Done)
                    step = send(part, Clock::now() + limit, cancel);
            }
            bool anyReply = false;
            while (step == Step::Done) {
                std::vector<std::byte> reply;
                step = receiveClipReply(reply, Clock::now() + limit, cancel);
                if (step != Step::Done) {
                    anyReply = anyReply || !reply.empty();
                    break;
                }
                anyReply = true;
                platform::Result<ClipReply> read = readClipReply(reply, path);
                if (!read.ok() || !std::holds_alternative<ClipFrame>(read.value()))
                    return read;
                if (platform::Outcome refused = frame(std::move(std::get<ClipFrame>(read.value())));
                    refused.failed()) {
                    end(true);
                    return refused.failure();
                }
            }
            const int status = end(step != Step::Ended);
            if (step == Step::Ended && !anyReply && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                attempt == 0)
                continue;
            return failure(step, status, path, limit).failure();
        }
    }

    // Starts the decoder now, so that it loads its libraries while Tavrix does other work; a
    // decoder that cannot be started is reported by the first decode.
    void startAhead() {
        if (!socket_)
            (void)start();
    }

private:
    platform::Outcome start() {
        const platform::Result<std::string> program =
            platform::companionProgramPath(kDecoderProgram);
        if (!program.ok())
            return notFound(program.failure());
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return notStarted(program.value(), errno);
        UniqueFd ours(ends[0]);
        const UniqueFd theirs(ends[1]);
        ::fcntl(ours.get(), F_SETFL, O_NONBLOCK);
        platform::Result<platform::StartedChild> child =
            platform::startChild(program.value(), {}, theirs.get(), theirs.get());
        if (!child.ok())
            return notStarted(program.value(), child.failure().error);
        pid_ = child.value().pid;
        pidFd_ = std::move(child.value().pidFd);
        socket_ = std::move(ours);
        return {};
    }

    // Ends the session (killing the decoder when asked) and gives its wait status.
    int end(bool kill) {
        if (pid_ <= 0)
            return 0;
        socket_.reset(); // a decoder waiting for the next picture ends at the end of its input
        if (kill)
            ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        pidFd_.reset();
        return status;
    }

    // Waits until the socket is ready for `events`, the decoder ends, the deadline passes or the
    // wait is cancelled.
    Step wait(short events, Clock::time_point deadline, const platform::CancelToken& cancel) {
        pollfd watched[2] = {{socket_.get(), events, 0}, {pidFd_.get(), POLLIN, 0}};
        for (;;) {
            if (cancel.cancelled())
                return Step::Cancelled;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return Step::TimedOut;
            const int ready =
                ::poll(watched, 2, static_cast<int>(std::min<long long>(left.count(), kPollMs)));
            if (ready < 0 && errno != EINTR)
                return Step::Ended;
            if (ready > 0 && watched[0].revents != 0)
                return Step::Done; // ready, or hung up: the next read or write tells
            if (ready > 0 && watched[1].revents != 0)
                return Step::Ended;
        }
    }

    Step send(platform::Bytes bytes, Clock::time_point deadline,
              const platform::CancelToken& cancel) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n > 0) {
                bytes = bytes.subspan(static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN)
                return Step::Ended;
            if (const Step step = wait(POLLOUT, deadline, cancel); step != Step::Done)
                return step;
        }
        return Step::Done;
    }

    // Receives until `out` holds `length` bytes.
    Step receive(std::vector<std::byte>& out, std::uint64_t length, Clock::time_point deadline,
                 const platform::CancelToken& cancel) {
        const std::size_t start = out.size();
        out.resize(static_cast<std::size_t>(length));
        std::size_t done = start;
        while (done < out.size()) {
            const ssize_t n = ::recv(socket_.get(), out.data() + done, out.size() - done, 0);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0 || errno != EAGAIN) {
                out.resize(done);
                return Step::Ended;
            }
            if (const Step step = wait(POLLIN, deadline, cancel); step != Step::Done) {
                out.resize(done);
                return step;
            }
        }
        return Step::Done;
    }

    Step exchange(const std::string& path, NeededSize needed, platform::Bytes data,
                  Clock::time_point deadline, const platform::CancelToken& cancel,
                  std::vector<std::byte>& reply) {
        const std::vector<std::byte> header =
            requestHeader(needed.width, needed.height, path, data.size());
        const platform::Bytes name(reinterpret_cast<const std::byte*>(path.data()), path.size());
        for (const platform::Bytes part : {platform::Bytes(header), name, data}) {
            if (const Step step = send(part, deadline, cancel); step != Step::Done)
                return step;
        }
        // A failure's reply may be as short as 12 bytes; a picture's header is 16.
        if (const Step step = receive(reply, 12, deadline, cancel); step != Step::Done)
            return step;
        std::optional<std::uint64_t> length = replyLength(reply);
        if (!length) {
            if (const Step step = receive(reply, 16, deadline, cancel); step != Step::Done)
                return step;
            length = replyLength(reply);
        }
        if (!length || *length < reply.size())
            return Step::Broken;
        return receive(reply, *length, deadline, cancel);
    }

    // One reply of a clip: its start tells its length.
    Step receiveClipReply(std::vector<std::byte>& reply, Clock::time_point deadline,
                          const platform::CancelToken& cancel) {
        std::uint64_t wanted = 12;
        for (;;) {
            if (const Step step = receive(reply, wanted, deadline, cancel); step != Step::Done)
                return step;
            const ClipReplyLength length = clipReplyLength(reply);
            if (length.start == ReplyStart::Broken || length.length < reply.size())
                return Step::Broken;
            if (length.start == ReplyStart::Known)
                return receive(reply, length.length, deadline, cancel);
            wanted = length.length;
        }
    }

    static platform::Result<compiler::Image> failure(Step step, int status, const std::string& path,
                                                     std::chrono::milliseconds limit) {
        namespace lang = config::lang;
        switch (step) {
        case Step::Cancelled:
            return decoderFailure(path, lang::kDecoderCancelled);
        case Step::TimedOut:
            return decoderFailure(path, lang::kDecoderTimedOut,
                                  {std::to_string((limit.count() + 999) / 1000)});
        case Step::Broken:
            return decoderFailure(path, lang::kDecoderBrokenReply);
        default:
            break;
        }
        // The signal's name as the system gives it.
        if (WIFSIGNALED(status))
            return decoderFailure(
                path, lang::kDecoderSignal,
                {std::to_string(WTERMSIG(status)), ::strsignal(WTERMSIG(status))});
        return decoderFailure(path, lang::kDecoderExitStatus,
                              {std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 0)});
    }

    UniqueFd socket_;
    UniqueFd pidFd_;
    pid_t pid_ = 0;
};

// One decode at a time: the dialog's popup and a build may both ask.
std::mutex& sessionMutex() {
    static std::mutex mutex;
    return mutex;
}

DecoderSession& theSession() {
    static DecoderSession session;
    return session;
}

} // namespace

platform::Result<compiler::Image> decodeApart(const std::string& path, NeededSize needed,
                                              const platform::CancelToken& cancel,
                                              std::chrono::milliseconds limit) {
    const auto bytes = platform::readWholeFile(path);
    if (!bytes.ok())
        return bytes.failure();
    const std::lock_guard lock(sessionMutex());
    return theSession().decode(path, needed, bytes.value(), cancel, limit);
}

namespace {

platform::Result<ClipReply> clipExchange(const std::string& path, const ClipRequest& request,
                                         const ClipFrameTaker& frame,
                                         const platform::CancelToken& cancel,
                                         std::chrono::milliseconds limit) {
    const auto bytes = platform::readWholeFile(path);
    if (!bytes.ok())
        return bytes.failure();
    ClipRequest sent = request;
    sent.nameLength = static_cast<std::uint32_t>(path.size());
    sent.dataLength = bytes.value().size();
    const std::lock_guard lock(sessionMutex());
    return theSession().exchangeClip(path, sent, bytes.value(), frame, cancel, limit);
}

} // namespace

platform::Result<ClipFacts> describeClipApart(const std::string& path,
                                              const platform::CancelToken& cancel) {
    ClipRequest request;
    request.action = ClipAction::Describe;
    request.stepMs = kClipStepMs;
    const auto noFrames = [](ClipFrame&&) -> platform::Outcome { return {}; };
    platform::Result<ClipReply> reply =
        clipExchange(path, request, noFrames, cancel, kDecoderTimeLimit);
    if (!reply.ok())
        return reply.failure();
    if (const auto* facts = std::get_if<ClipFacts>(&reply.value()))
        return *facts;
    return decoderFailure(path, config::lang::kDecoderBrokenReply);
}

platform::Result<std::uint32_t> decodeClipApart(const std::string& path, ClipRange range,
                                                const ClipFrameTaker& frame,
                                                const platform::CancelToken& cancel,
                                                std::chrono::milliseconds limit) {
    ClipRequest request;
    request.action = ClipAction::Frames;
    request.longestSide = kClipLongestSide;
    request.fromMs = range.fromMs;
    request.toMs = range.toMs;
    request.stepMs = kClipStepMs;
    platform::Result<ClipReply> reply = clipExchange(path, request, frame, cancel, limit);
    if (!reply.ok())
        return reply.failure();
    if (const auto* end = std::get_if<ClipEnd>(&reply.value()))
        return end->frames;
    return decoderFailure(path, config::lang::kDecoderBrokenReply);
}

void startDecoderAhead() {
    const std::lock_guard lock(sessionMutex());
    theSession().startAhead();
}

} // namespace tavrix::picture
