#include "sizing/PlaybackSpeed.h"

#include <charconv>

namespace tavrix::sizing {

namespace {

// Browsers raise delays this short to the default one.
constexpr std::uint16_t kShortestDelay = 2;
constexpr std::uint16_t kDefaultDelay = 10;

} // namespace

std::int64_t gifPlayingTimeMs(std::span<const std::uint16_t> delays) {
    std::int64_t hundredths = 0;
    for (const std::uint16_t delay : delays)
        hundredths += delay < kShortestDelay ? kDefaultDelay : delay;
    return hundredths * 10;
}

double playbackSpeed(std::int64_t gifTimeMs, int framesKept) {
    if (gifTimeMs <= 0 || framesKept <= 0)
        return 0;
    return static_cast<double>(gifTimeMs) / static_cast<double>(framesKept * kSprayFrameMs);
}

std::string speedText(double speed) {
    // Whatever the locale: the window shows it next to "x".
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, speed, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

} // namespace tavrix::sizing
