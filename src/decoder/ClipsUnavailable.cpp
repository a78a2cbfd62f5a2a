// Clips for a build without FFmpeg and libwebpdemux (the Windows build for now): every clip is
// refused with a reason that says where it can be imported.
#include "decoder/ClipDecoding.h"
#include "picture/DecoderReasons.h"

namespace tavrix::decoder {

namespace {

platform::Failure unavailable() {
    return picture::decoderFailure({}, config::lang::kDecoderClipsNeedLinux);
}

} // namespace

platform::Result<picture::ClipFacts> describeWebpAnimation(platform::Bytes, std::uint32_t) {
    return unavailable();
}

platform::Result<std::uint32_t> decodeWebpAnimation(platform::Bytes, const picture::ClipRequest&,
                                                    const FrameSink&) {
    return unavailable();
}

platform::Result<picture::ClipFacts> describeVideo(platform::Bytes, std::uint32_t) {
    return unavailable();
}

platform::Result<std::uint32_t> decodeVideo(platform::Bytes, const picture::ClipRequest&,
                                            const FrameSink&) {
    return unavailable();
}

void prepareClipDecoders() {}

} // namespace tavrix::decoder
