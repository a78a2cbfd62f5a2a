#include "decoder/ReplyWriting.h"

#include "build/DecoderReasons.h"
#include "build/DecoderReply.h"
#include "platform/FileWriting.h"

#include <span>

namespace tavrix::decoder {

bool writeReply(int fd, const platform::Result<compiler::Image>& result) {
    if (!result.ok()) {
        const auto reply = build::failureReply(build::reasonReplyText(result.failure()));
        return platform::writeAll(fd, reply) == 0;
    }
    const auto header = build::pictureReplyHeader(result.value());
    return platform::writeAll(fd, header) == 0 &&
           platform::writeAll(fd, std::as_bytes(std::span(result.value().rgba))) == 0;
}

} // namespace tavrix::decoder
