/*
 * Scales decoded frames with libswscale into RGBA images of bounded size. A frame that is already
 * RGBA at its final size is copied row by row. Any other goes through a cached swscale context,
 * with padded source and destination buffers so that swscale's block-wise reads and writes stay
 * inside memory. The result is then copied into the image without its padding. The context lives
 * in the FrameScaler and is freed with it.
 */
#include "decoder/FrameScaling.h"

#include "compiler/PictureLimit.h"
#include "decoder/ClipSampling.h"
#include "picture/DecoderReasons.h"

#include <cstring>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace tavrix::decoder {

FrameScaler::~FrameScaler() {
    // sws_freeContext does nothing on null, so a scaler that never scaled frees nothing.
    sws_freeContext(context_);
}

namespace {

// swscale reads and writes whole blocks of pixels, past the end of a row that is not a multiple
// of its block: every row it touches lies in a buffer with this much to spare, at a stride of
// that many bytes.
constexpr int kSpare = 64;

int paddedStride(int width) {
    // Rounds a row's bytes up to a multiple of kSpare: width 17 has 68 bytes, so its stride is
    // 128.
    return (width * 4 + kSpare - 1) / kSpare * kSpare;
}

std::vector<std::uint8_t> paddedBuffer(int width, int height) {
    // The extra kSpare after the last row lets a block-wise read or write of that row run past its
    // end.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(paddedStride(width)) * height +
                                     kSpare);
}

void copyRows(const std::uint8_t* from, int fromStride, std::uint8_t* to, int toStride, int width,
              int height) {
    for (int y = 0; y < height; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride,
                    from + static_cast<std::ptrdiff_t>(y) * fromStride,
                    static_cast<std::size_t>(width) * 4);
}

} // namespace

platform::Result<compiler::Image> FrameScaler::scale(const std::uint8_t* const planes[],
                                                     const int strides[], int width, int height,
                                                     int format) {
    if (width < 1 || height < 1)
        return picture::decoderFailure({}, config::lang::kDecoderNoPixels);
    // Checked before scaledSides and the Image, so an oversized frame allocates nothing.
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    const FrameSides sides = scaledSides(width, height, longest_);
    compiler::Image image(sides.width, sides.height);
    const bool rgba = format == AV_PIX_FMT_RGBA;
    // There is nothing to convert: rows are copied from FFmpeg's stride into the image's tight
    // one.
    if (rgba && sides.width == width && sides.height == height) {
        copyRows(planes[0], strides[0], image.rgba.data(), width * 4, width, height);
        return image;
    }
    // Returns the same context while the sides, format and target stay; otherwise it frees the old
    // one and makes a new one.
    context_ = sws_getCachedContext(context_, width, height, static_cast<AVPixelFormat>(format),
                                    sides.width, sides.height, AV_PIX_FMT_RGBA, SWS_BICUBIC,
                                    nullptr, nullptr, nullptr);
    if (context_ == nullptr)
        return picture::decoderFailure({}, config::lang::kDecoderNotConverted);
    // FFmpeg's own frames come padded; a canvas of another library is copied into a padded one.
    std::vector<std::uint8_t> source;
    const std::uint8_t* inPlanes[4] = {planes[0], planes[1], planes[2], planes[3]};
    int inStrides[4] = {strides[0], strides[1], strides[2], strides[3]};
    if (rgba) {
        source = paddedBuffer(width, height);
        copyRows(planes[0], strides[0], source.data(), paddedStride(width), width, height);
        inPlanes[0] = source.data();
        inStrides[0] = paddedStride(width);
    }
    std::vector<std::uint8_t> scaled = paddedBuffer(sides.width, sides.height);
    std::uint8_t* out[4] = {scaled.data(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {paddedStride(sides.width), 0, 0, 0};
    // sws_scale returns the number of output rows it wrote; fewer than the target height counts as
    // a failed conversion.
    if (sws_scale(context_, inPlanes, inStrides, 0, height, out, outStrides) != sides.height)
        return picture::decoderFailure({}, config::lang::kDecoderNotConverted);
    // Drops the padding: each row moves from the padded stride to width * 4 bytes.
    copyRows(scaled.data(), outStrides[0], image.rgba.data(), sides.width * 4, sides.width,
             sides.height);
    return image;
}

} // namespace tavrix::decoder
