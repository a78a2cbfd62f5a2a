/*
 * Works out which times of a clip are sampled and the size each frame is scaled to. SampleTimes
 * hands out times step by step as frames' end times arrive, and sampledFrames counts them over a
 * whole clip.
 */
#include "decoder/ClipSampling.h"

#include <algorithm>

namespace tavrix::decoder {

SampleTimes::SampleTimes(std::uint32_t fromMs, std::uint32_t toMs, std::uint32_t stepMs)
    : next_(fromMs), step_(std::max<std::uint32_t>(stepMs, 1)) {
    // A step of 0 becomes 1, and the end is capped at kMostClipFrames steps from the start: from 0
    // at a step of 200, no later than 600000.
    to_ = std::min<std::int64_t>(toMs, next_ + step_ * std::int64_t{kMostClipFrames});
}

std::vector<std::uint32_t> SampleTimes::takeBefore(std::int64_t endMs) {
    std::vector<std::uint32_t> times;
    const std::int64_t end = std::min(endMs, to_);
    for (; next_ < end; next_ += step_) {
        times.push_back(static_cast<std::uint32_t>(next_));
        ++given_;
    }
    return times;
}

std::uint32_t sampledFrames(std::uint32_t durationMs, std::uint32_t stepMs) {
    SampleTimes times(0, durationMs, stepMs);
    return static_cast<std::uint32_t>(times.takeBefore(durationMs - kEndSlackMs).size());
}

FrameSides scaledSides(int width, int height, std::uint32_t longest) {
    const int longer = std::max(width, height);
    if (longest == 0 || longer <= static_cast<std::int64_t>(longest))
        return {width, height};
    // Rounded to the nearest pixel, as video tools scale to a given width.
    const auto side = [&](int own) {
        // Adding longer before dividing by twice longer rounds to the nearest pixel: 1080 of 1920
        // to 256 gives (552960 + 1920) / 3840 = 144.
        const std::int64_t scaled = (std::int64_t{own} * longest * 2 + longer) / (2 * longer);
        return static_cast<int>(std::max<std::int64_t>(scaled, 1));
    };
    return {side(width), side(height)};
}

} // namespace tavrix::decoder
