#include "decoder/FrameScaling.h"

#include "build/DecoderReasons.h"
#include "compiler/PictureLimit.h"
#include "decoder/ClipSampling.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace tavrix::decoder {

FrameScaler::~FrameScaler() {
    sws_freeContext(context_);
}

platform::Result<compiler::Image> FrameScaler::scale(const std::uint8_t* const planes[],
                                                     const int strides[], int width, int height,
                                                     int format) {
    if (width < 1 || height < 1)
        return build::decoderFailure({}, config::lang::kDecoderNoPixels);
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    const FrameSides sides = scaledSides(width, height, longest_);
    context_ = sws_getCachedContext(context_, width, height, static_cast<AVPixelFormat>(format),
                                    sides.width, sides.height, AV_PIX_FMT_RGBA, SWS_BICUBIC,
                                    nullptr, nullptr, nullptr);
    if (context_ == nullptr)
        return build::decoderFailure({}, config::lang::kDecoderNotConverted);
    compiler::Image image(sides.width, sides.height);
    std::uint8_t* out[4] = {image.rgba.data(), nullptr, nullptr, nullptr};
    const int outStrides[4] = {sides.width * 4, 0, 0, 0};
    if (sws_scale(context_, planes, strides, 0, height, out, outStrides) != sides.height)
        return build::decoderFailure({}, config::lang::kDecoderNotConverted);
    return image;
}

} // namespace tavrix::decoder
