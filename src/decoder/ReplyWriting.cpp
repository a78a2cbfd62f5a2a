#include "decoder/ReplyWriting.h"

#include "picture/DecoderReasons.h"
#include "picture/DecoderReply.h"
#include "platform/FileWriting.h"

#include <span>

namespace tavrix::decoder {

namespace {

// What a failure names: the program that reads the reply holds the other end.
constexpr const char* kReplyName = "reply to the program";

} // namespace

platform::Outcome writeReply(int fd, const platform::Result<compiler::Image>& result) {
    if (!result.ok()) {
        const auto reply = picture::failureReply(picture::reasonReplyText(result.failure()));
        return platform::writeAll(fd, reply, kReplyName);
    }
    const auto header = picture::pictureReplyHeader(result.value());
    if (platform::Outcome failed = platform::writeAll(fd, header, kReplyName))
        return failed;
    return platform::writeAll(fd, std::as_bytes(std::span(result.value().rgba)), kReplyName);
}

} // namespace tavrix::decoder
