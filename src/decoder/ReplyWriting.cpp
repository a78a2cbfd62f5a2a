/*
 * Turns decode results into replies on the decoder's channel. A failure becomes one failure reply
 * carrying its reason text. A picture becomes a header followed by its raw RGBA bytes. A clip
 * gives a facts reply, frame replies of header plus pixels, and an end reply. Each function stops
 * at the first write that fails and returns that outcome.
 */
#include "decoder/ReplyWriting.h"

#include "decoder/DecoderChannel.h"
#include "picture/DecoderReasons.h"
#include "picture/DecoderReply.h"

#include <span>

namespace tavrix::decoder {

namespace {

platform::Outcome writeFailure(const platform::Failure& failure) {
    return writeReplyBytes(picture::failureReply(picture::reasonReplyText(failure)));
}

} // namespace

platform::Outcome writeReply(const platform::Result<compiler::Image>& result) {
    if (!result.ok())
        return writeFailure(result.failure());
    const auto header = picture::pictureReplyHeader(result.value());
    // The pixels go out only after the whole header was written, so a reader never gets pixels
    // without the header that sizes them.
    if (platform::Outcome failed = writeReplyBytes(header); failed.failed())
        return failed;
    return writeReplyBytes(std::as_bytes(std::span(result.value().rgba)));
}

platform::Outcome writeClipFacts(const platform::Result<picture::ClipFacts>& facts) {
    if (!facts.ok())
        return writeFailure(facts.failure());
    return writeReplyBytes(picture::clipFactsReply(facts.value()));
}

platform::Outcome writeClipFrame(std::uint32_t timeMs, const compiler::Image& image) {
    if (platform::Outcome failed = writeReplyBytes(picture::clipFrameReplyHeader(timeMs, image));
        failed.failed())
        return failed;
    return writeReplyBytes(std::as_bytes(std::span(image.rgba)));
}

platform::Outcome writeClipEnd(const platform::Result<std::uint32_t>& frames) {
    if (!frames.ok())
        return writeFailure(frames.failure());
    return writeReplyBytes(picture::clipEndReply(frames.value()));
}

} // namespace tavrix::decoder
