#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavrix::sizing {

// The games play an animated spray at a fixed 5 frames a second.
inline constexpr std::int64_t kSprayFrameMs = 200;

// How long a GIF takes to play once, from its frames' delays in hundredths of a second. A delay
// of 0 or 1 plays as 10, as in the browsers where players see their GIFs.
std::int64_t gifPlayingTimeMs(std::span<const std::uint16_t> delays);

// How fast a spray of `framesKept` frames plays against the GIF's own timing: 1 is as fast,
// below 1 slower. 0 when there is nothing to compare.
double playbackSpeed(std::int64_t gifTimeMs, int framesKept);

// The speed with one decimal, "1.1".
std::string speedText(double speed);

} // namespace tavrix::sizing
