#include "decoder/ReplyWriting.h"

#include "picture/DecoderReasons.h"
#include "picture/DecoderReply.h"
#include "platform/FileWriting.h"

#include <span>

namespace tavrix::decoder {

namespace {

// What a failure names: the program that reads the reply holds the other end.
constexpr const char* kReplyName = "reply to the program";

platform::Outcome writeFailure(int fd, const platform::Failure& failure) {
    return platform::writeAll(fd, picture::failureReply(picture::reasonReplyText(failure)),
                              kReplyName);
}

} // namespace

platform::Outcome writeReply(int fd, const platform::Result<compiler::Image>& result) {
    if (!result.ok())
        return writeFailure(fd, result.failure());
    const auto header = picture::pictureReplyHeader(result.value());
    if (platform::Outcome failed = platform::writeAll(fd, header, kReplyName); failed.failed())
        return failed;
    return platform::writeAll(fd, std::as_bytes(std::span(result.value().rgba)), kReplyName);
}

platform::Outcome writeClipFacts(int fd, const platform::Result<picture::ClipFacts>& facts) {
    if (!facts.ok())
        return writeFailure(fd, facts.failure());
    return platform::writeAll(fd, picture::clipFactsReply(facts.value()), kReplyName);
}

platform::Outcome writeClipFrame(int fd, std::uint32_t timeMs, const compiler::Image& image) {
    if (platform::Outcome failed =
            platform::writeAll(fd, picture::clipFrameReplyHeader(timeMs, image), kReplyName);
        failed.failed())
        return failed;
    return platform::writeAll(fd, std::as_bytes(std::span(image.rgba)), kReplyName);
}

platform::Outcome writeClipEnd(int fd, const platform::Result<std::uint32_t>& frames) {
    if (!frames.ok())
        return writeFailure(fd, frames.failure());
    return platform::writeAll(fd, picture::clipEndReply(frames.value()), kReplyName);
}

} // namespace tavrix::decoder
