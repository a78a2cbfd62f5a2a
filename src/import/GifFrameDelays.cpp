// The delay sits in a frame's graphic control extension, whose bytes are
// 21 F9 04 flags delay.2 index 00: the 16-bit little-endian delay at offset 4.
#include "import/GifFrameDelays.h"

#include "import/GifFrameSplitter.h"

namespace tavrix::import {

namespace {

constexpr std::uint64_t kDelayOffset = 4;

} // namespace

std::vector<std::uint16_t> gifFrameDelays(platform::Bytes gif) {
    std::vector<std::uint16_t> delays;
    GifFrameSplitter splitter;
    splitter.load(gif);
    const platform::ByteReader reader(gif);
    while (const std::optional<GifFrame> frame = splitter.nextGraphicBlock()) {
        std::uint16_t delay = 0;
        if (frame->graphicControl)
            delay = reader.u16(*frame->graphicControl + kDelayOffset).value_or(0);
        delays.push_back(delay);
    }
    return delays;
}

} // namespace tavrix::import
