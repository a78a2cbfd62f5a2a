#pragma once

#include <cstdint>
#include <vector>

namespace tavrix::decoder {

// The most frames one clip gives: ten minutes at five a second. A hostile file that claims a
// frame shown for days stops here instead of sending the same frame millions of times.
inline constexpr std::uint32_t kMostClipFrames = 3000;

// How far past its true end a clip's end may lie where the file's frame times are rounded
// fractions (an APNG of 60 frames a second counts in 100000ths): a time this close to the end of
// the last frame is not sampled, so that 3 seconds give 15 frames and not a 16th at 3.000 s.
inline constexpr std::int64_t kEndSlackMs = 2;

// The times at which a clip is sampled: from, from + step, ... before `to`, at most
// kMostClipFrames of them. Frames are fed in the order they show; the frame shown until `endMs`
// is the one at every sampled time before it that no earlier frame took.
class SampleTimes {
public:
    SampleTimes(std::uint32_t fromMs, std::uint32_t toMs, std::uint32_t stepMs);

    // The sampled times before `endMs` not given yet, in order.
    std::vector<std::uint32_t> takeBefore(std::int64_t endMs);
    // True once every sampled time was given.
    bool done() const { return next_ >= to_; }
    std::uint32_t given() const { return given_; }

private:
    std::int64_t next_;
    std::int64_t to_;
    std::int64_t step_;
    std::uint32_t given_ = 0;
};

// The frames at `stepMs` over a clip of `durationMs` (its end less the slack), as many as the
// sampling gives.
std::uint32_t sampledFrames(std::uint32_t durationMs, std::uint32_t stepMs);

// The sides of a frame scaled down (never up) so that neither is longer than `longest`, keeping
// its shape; 0 for `longest` keeps the frame's own sides.
struct FrameSides {
    int width = 0;
    int height = 0;
};
FrameSides scaledSides(int width, int height, std::uint32_t longest);

} // namespace tavrix::decoder
