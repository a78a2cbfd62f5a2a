#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

#include <cstdint>

struct SwsContext;

namespace tavrix::decoder {

// Turns decoded frames of any of FFmpeg's pixel formats into RGBA pictures whose longer side is at
// most `longest`, with the bicubic filter that FFmpeg's own scaling uses. Keeps its scaling
// context from frame to frame while the frames' sides and format stay.
class FrameScaler {
public:
    explicit FrameScaler(std::uint32_t longest) : longest_(longest) {}
    FrameScaler(const FrameScaler&) = delete;
    FrameScaler& operator=(const FrameScaler&) = delete;
    ~FrameScaler();

    // `format` is an AVPixelFormat; planes and strides as FFmpeg gives them.
    platform::Result<compiler::Image> scale(const std::uint8_t* const planes[], const int strides[],
                                            int width, int height, int format);

private:
    std::uint32_t longest_;
    SwsContext* context_ = nullptr;
};

} // namespace tavrix::decoder
