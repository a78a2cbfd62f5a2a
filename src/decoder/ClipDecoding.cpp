#include "decoder/ClipDecoding.h"

namespace tavrix::decoder {

namespace {

// "RIFF", its length, "WEBP": the container of every WebP file, still or animated.
bool isWebp(platform::Bytes data) {
    const platform::ByteReader reader(data);
    return reader.matches(0, "RIFF") && reader.matches(8, "WEBP");
}

} // namespace

platform::Result<picture::ClipFacts> describeClip(platform::Bytes data, std::uint32_t stepMs) {
    return isWebp(data) ? describeWebpAnimation(data, stepMs) : describeVideo(data, stepMs);
}

platform::Result<std::uint32_t>
decodeClip(platform::Bytes data, const picture::ClipRequest& request, const FrameSink& sink) {
    return isWebp(data) ? decodeWebpAnimation(data, request, sink)
                        : decodeVideo(data, request, sink);
}

} // namespace tavrix::decoder
