#pragma once

#include "platform/ByteReader.h"

#include <cstdint>
#include <vector>

namespace tavrix::import {

// Each frame's delay in hundredths of a second, in frame order, as the splitter walks the GIF:
// 0 for a frame without a graphic control extension. Nothing when the bytes are not a GIF.
std::vector<std::uint16_t> gifFrameDelays(platform::Bytes gif);

} // namespace tavrix::import
