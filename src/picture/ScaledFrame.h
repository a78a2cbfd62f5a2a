#pragma once

#include "picture/FrameInspection.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::picture {

// The picture at `path` as an animated build makes it into a frame of width x height: loaded and
// scaled exactly as for the compiler, with its alpha, for a preview of the animation.
platform::Result<PreviewPixels> loadScaledFrame(const std::string& path, std::int32_t width,
                                                std::int32_t height);

} // namespace tavrix::picture
