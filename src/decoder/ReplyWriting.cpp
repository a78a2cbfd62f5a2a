#include "decoder/ReplyWriting.h"

#include "build/DecoderReasons.h"
#include "build/DecoderReply.h"

#include <cerrno>
#include <unistd.h>

namespace tavrix::decoder {

namespace {

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, next, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        next += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeReply(int fd, const platform::Result<compiler::Image>& result) {
    if (!result.ok()) {
        const auto reply = build::failureReply(build::reasonReplyText(result.failure()));
        return writeAll(fd, reply.data(), reply.size());
    }
    const auto header = build::pictureReplyHeader(result.value());
    return writeAll(fd, header.data(), header.size()) &&
           writeAll(fd, result.value().rgba.data(), result.value().rgba.size());
}

} // namespace tavrix::decoder
