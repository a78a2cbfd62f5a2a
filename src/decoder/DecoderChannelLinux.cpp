/*
 * Linux ends of the decoder's channel. Requests come whole from standard input, replies go out
 * through writeAll, and the time check reads the process's own processor usage.
 */
#include "decoder/DecoderChannel.h"

#include "platform/FileWriting.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace tavrix::decoder {

namespace {

constexpr long kProcessorSeconds = 10;
// What a failure names: the program that reads the reply holds the other end.
constexpr const char* kReplyName = "reply to the program";

} // namespace

bool readRequestBytes(std::vector<std::byte>& out) {
    std::size_t done = 0;
    // A pipe's read may return fewer bytes than asked, so it loops; EINTR retries, while 0 (end of
    // input) or any other error gives false.
    while (done < out.size()) {
        const ssize_t n = ::read(STDIN_FILENO, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

platform::Outcome writeReplyBytes(platform::Bytes bytes) {
    return platform::writeAll(STDOUT_FILENO, bytes, kReplyName);
}

bool spentItsTime() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Only whole seconds count: 9.9 s of user and 9.9 s of system time give 9 + 9 = 18, past the
    // 10-second mark.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec >= kProcessorSeconds;
}

} // namespace tavrix::decoder
