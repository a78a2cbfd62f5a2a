// Animated WebP through libwebpdemux: each frame comes composed onto the canvas, with the time
// at which it stops showing.
#include "compiler/PictureLimit.h"
#include "decoder/ClipDecoding.h"
#include "decoder/ClipSampling.h"
#include "decoder/FrameScaling.h"
#include "picture/DecoderReasons.h"

#include <webp/demux.h>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <memory>

namespace tavrix::decoder {

namespace {

// One deleter for both libwebp types, with the overload chosen by the pointer's type.
struct DemuxFree {
    void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// Points at the caller's bytes without copying them, so those bytes must outlive the demuxer or
// decoder built on them.
WebPData webpData(platform::Bytes data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

// Every refusal by libwebp gives this same failure, with a fixed detail text.
platform::Failure unreadable() {
    return picture::decoderFailure({}, config::lang::kDecoderClipUnreadable,
                                   {"libwebp cannot read the animation"});
}

// An empty canvas has no pixels to give, and one above the picture limit is refused with the
// limit's own reason, before any frame is decoded.
platform::Outcome checkCanvas(std::uint32_t width, std::uint32_t height) {
    if (width < 1 || height < 1)
        return picture::decoderFailure({}, config::lang::kDecoderNoPixels);
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    return {};
}

} // namespace

// Reads only the container: the canvas size and the sum of the frame durations, taking a frame's
// negative duration as 0.
platform::Result<picture::ClipFacts> describeWebpAnimation(platform::Bytes data,
                                                           std::uint32_t stepMs) {
    const WebPData webp = webpData(data);
    const std::unique_ptr<WebPDemuxer, DemuxFree> demuxer(WebPDemux(&webp));
    if (!demuxer)
        return unreadable();
    const std::uint32_t width = WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH);
    const std::uint32_t height = WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT);
    if (platform::Outcome refused = checkCanvas(width, height); refused.failed())
        return refused.failure();
    std::uint64_t duration = 0;
    WebPIterator frame;
    // Frames are numbered from 1. The iterator is released only when a frame was found.
    if (WebPDemuxGetFrame(demuxer.get(), 1, &frame)) {
        do
            duration += static_cast<std::uint32_t>(std::max(frame.duration, 0));
        while (WebPDemuxNextFrame(&frame));
        WebPDemuxReleaseIterator(&frame);
    }
    // The sum is kept in 64 bits so that many long frames cannot wrap; it is then clamped to 32
    // bits.
    const auto ms = static_cast<std::uint32_t>(std::min<std::uint64_t>(duration, 0xFFFFFFFFu));
    return picture::ClipFacts{ms, width, height, sampledFrames(ms, stepMs)};
}

platform::Result<std::uint32_t> decodeWebpAnimation(platform::Bytes data,
                                                    const picture::ClipRequest& request,
                                                    const FrameSink& sink) {
    const WebPData webp = webpData(data);
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return unreadable();
    // MODE_RGBA matches the AV_PIX_FMT_RGBA handed to the scaler below, and libwebp does not spawn
    // threads of its own.
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    const std::unique_ptr<WebPAnimDecoder, DemuxFree> decoder(WebPAnimDecoderNew(&webp, &options));
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info))
        return unreadable();
    if (platform::Outcome refused = checkCanvas(info.canvas_width, info.canvas_height);
        refused.failed())
        return refused.failure();
    const int width = static_cast<int>(info.canvas_width);
    const int height = static_cast<int>(info.canvas_height);
    SampleTimes times(request.fromMs, request.toMs, request.stepMs);
    FrameScaler scaler(request.longestSide);
    // Ends when every sampled time is given or the frames run out; times past the last frame are
    // never given.
    while (!times.done() && WebPAnimDecoderHasMoreFrames(decoder.get())) {
        std::uint8_t* canvas = nullptr;
        int shownUntil = 0; // the frame shows until this many milliseconds from the start
        // Each call returns the whole canvas with this frame composed onto what came before.
        if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &shownUntil))
            return unreadable();
        // A frame that ends before the next sampled time gets no times and is skipped without
        // scaling.
        const std::vector<std::uint32_t> taken = times.takeBefore(shownUntil);
        if (taken.empty())
            continue;
        // The canvas is one packed RGBA plane, four bytes per pixel with no row padding. It is
        // scaled before the next WebPAnimDecoderGetNext reuses it.
        const std::uint8_t* const planes[4] = {canvas, nullptr, nullptr, nullptr};
        const int strides[4] = {width * 4, 0, 0, 0};
        const auto image = scaler.scale(planes, strides, width, height, AV_PIX_FMT_RGBA);
        if (!image.ok())
            return image.failure();
        for (const std::uint32_t time : taken) {
            if (platform::Outcome failed = sink(time, image.value()); failed.failed())
                return failed.failure();
        }
    }
    // How many sampled times were given to the sink.
    return times.given();
}

} // namespace tavrix::decoder
