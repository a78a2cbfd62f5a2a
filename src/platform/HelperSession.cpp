/*
 * Runs one request and reply. It sends the request whole, then reads prefixes of the reply until
 * the length callback can size it, then reads the rest.
 */
#include "platform/HelperSession.h"

namespace tavrix::platform {

HelperStep HelperSession::exchange(std::span<const Bytes> request,
                                   std::span<const std::size_t> prefixes, const ReplyLength& length,
                                   std::vector<std::byte>& reply,
                                   std::chrono::steady_clock::time_point deadline,
                                   const CancelToken& cancel) {
    if (const HelperStep step = send(request, deadline, cancel); step != HelperStep::Done)
        return step;
    std::optional<std::uint64_t> whole;
    for (const std::size_t prefix : prefixes) {
        if (const HelperStep step = receive(reply, prefix, deadline, cancel);
            step != HelperStep::Done)
            return step;
        // Bytes already held stay in place, so prefixes {4, 16} read 4 bytes and then 12 more
        // before length is asked again.
        if ((whole = length(reply)))
            break;
    }
    // Broken when no prefix told a length (an empty prefixes list included), or when the told
    // length would drop bytes already read.
    if (!whole || *whole < reply.size())
        return HelperStep::Broken;
    return receive(reply, *whole, deadline, cancel);
}

} // namespace tavrix::platform
