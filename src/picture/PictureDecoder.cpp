#include "picture/PictureDecoder.h"

#include "picture/DecoderReasons.h"
#include "picture/DecoderReply.h"
#include "platform/CompanionProgram.h"
#include "platform/FileReading.h"
#include "platform/HelperSession.h"
#include "platform/SystemError.h"

#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <variant>

namespace tavrix::picture {

namespace {

using Clock = std::chrono::steady_clock;
using platform::HelperEnd;
using platform::HelperStep;

// A failure's reply may be as short as 12 bytes; a picture's header is 16.
constexpr std::array<std::size_t, 2> kReplyPrefixes = {12, 16};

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

// How the decoder ended, in the words of its system: a signal on Linux, an exception on Windows.
platform::Failure endFailure(const HelperEnd& end, const std::string& path) {
    namespace lang = config::lang;
    switch (end.kind) {
    case HelperEnd::Kind::Signalled:
        return decoderFailure(path, lang::kDecoderSignal, {std::to_string(end.code), end.name});
    case HelperEnd::Kind::Crashed: {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(end.code));
        return decoderFailure(path, lang::kDecoderCrashed, {code});
    }
    case HelperEnd::Kind::Exited:
        break;
    }
    return decoderFailure(path, lang::kDecoderExitStatus, {std::to_string(end.code)});
}

platform::Failure stepFailure(HelperStep step, const HelperEnd& end, const std::string& path,
                              std::chrono::milliseconds limit) {
    namespace lang = config::lang;
    switch (step) {
    case HelperStep::Cancelled:
        return decoderFailure(path, lang::kDecoderCancelled);
    case HelperStep::TimedOut:
        return decoderFailure(path, lang::kDecoderTimedOut,
                              {std::to_string((limit.count() + 999) / 1000)});
    case HelperStep::Broken:
        return decoderFailure(path, lang::kDecoderBrokenReply);
    default:
        return endFailure(end, path);
    }
}

// A decoder that ended by itself between two pictures (it does once it has used a third of its
// processor time) before any reply is started again once.
bool endedBetweenPictures(HelperStep step, bool anyReply, const HelperEnd& end, int attempt) {
    return step == HelperStep::Ended && !anyReply && end.kind == HelperEnd::Kind::Exited &&
           end.code == 0 && attempt == 0;
}

// One decoder program that decodes picture after picture: starting a program per picture would
// cost more than many a decode. It is started again after it ends, which it does by itself once
// it has used a third of its processor time, or when a picture crashes it.
class DecoderSession {
public:
    platform::Result<compiler::Image> decode(const std::string& path, NeededSize needed,
                                             platform::Bytes data,
                                             const platform::CancelToken& cancel,
                                             std::chrono::milliseconds limit) {
        const std::vector<std::byte> header =
            requestHeader(needed.width, needed.height, path, data.size());
        const std::array<platform::Bytes, 3> request = {platform::Bytes(header), nameOf(path),
                                                        data};
        for (int attempt = 0;; ++attempt) {
            if (platform::Outcome failure = start(); failure.failed()) {
                failure->file = path;
                return failure.failure();
            }
            std::vector<std::byte> reply;
            const HelperStep step = session_->exchange(request, kReplyPrefixes, replyLength, reply,
                                                       Clock::now() + limit, cancel);
            if (step == HelperStep::Done)
                return readDecoderReply(reply, path);
            const HelperEnd end = session_->end(step != HelperStep::Ended);
            if (!endedBetweenPictures(step, !reply.empty(), end, attempt))
                return stepFailure(step, end, path, limit);
        }
    }

    // Sends a clip's request and takes its replies until its facts, its end or a failure; each
    // frame goes to `frame`. A frame that is refused ends the decoder, which may be mid-clip.
    platform::Result<ClipReply> exchangeClip(const std::string& path, const ClipRequest& request,
                                             platform::Bytes data, const ClipFrameTaker& frame,
                                             const platform::CancelToken& cancel,
                                             std::chrono::milliseconds limit) {
        const std::vector<std::byte> header = clipRequestHeader(request);
        const std::array<platform::Bytes, 3> parts = {platform::Bytes(header), nameOf(path), data};
        for (int attempt = 0;; ++attempt) {
            if (platform::Outcome failure = start(); failure.failed()) {
                failure->file = path;
                return failure.failure();
            }
            HelperStep step = session_->send(parts, Clock::now() + limit, cancel);
            bool anyReply = false;
            while (step == HelperStep::Done) {
                std::vector<std::byte> reply;
                step = receiveClipReply(reply, Clock::now() + limit, cancel);
                anyReply = anyReply || !reply.empty();
                if (step != HelperStep::Done)
                    break;
                platform::Result<ClipReply> read = readClipReply(reply, path);
                if (!read.ok() || !std::holds_alternative<ClipFrame>(read.value()))
                    return read;
                if (platform::Outcome refused = frame(std::move(std::get<ClipFrame>(read.value())));
                    refused.failed()) {
                    (void)session_->end(true);
                    return refused.failure();
                }
            }
            const HelperEnd end = session_->end(step != HelperStep::Ended);
            if (!endedBetweenPictures(step, anyReply, end, attempt))
                return stepFailure(step, end, path, limit);
        }
    }

    // Starts the decoder now, so that it loads its libraries while Tavrix does other work; a
    // decoder that cannot be started is reported by the first decode.
    void startAhead() { (void)start(); }

private:
    static platform::Bytes nameOf(const std::string& path) {
        return {reinterpret_cast<const std::byte*>(path.data()), path.size()};
    }

    platform::Outcome start() {
        if (session_ && session_->running())
            return {};
        const platform::Result<std::string> program =
            platform::companionProgramPath(kDecoderProgram);
        if (!program.ok())
            return notFound(program.failure());
        session_ = std::make_unique<platform::HelperSession>(program.value());
        if (platform::Outcome failed = session_->start(); failed.failed())
            return notStarted(program.value(), failed.failure().error);
        return {};
    }

    // One reply of a clip: its start tells its length.
    HelperStep receiveClipReply(std::vector<std::byte>& reply, Clock::time_point deadline,
                                const platform::CancelToken& cancel) {
        std::uint64_t wanted = 12;
        for (;;) {
            if (const HelperStep step = session_->receive(reply, wanted, deadline, cancel);
                step != HelperStep::Done)
                return step;
            const ClipReplyLength length = clipReplyLength(reply);
            if (length.start == ReplyStart::Broken || length.length < reply.size())
                return HelperStep::Broken;
            if (length.start == ReplyStart::Known)
                return session_->receive(reply, length.length, deadline, cancel);
            wanted = length.length;
        }
    }

    std::unique_ptr<platform::HelperSession> session_;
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
