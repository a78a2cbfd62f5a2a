#include "sizing/PlaybackSpeed.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrix::sizing {
namespace {

TEST(PlaybackSpeed, TheSprayAtFiveFramesASecondAgainstTheGifsOwnTime) {
    const struct {
        std::vector<std::uint16_t> delays; // hundredths of a second
        int framesKept;
        const char* speed;
    } cases[] = {
        // 25 frames a second built frame for frame plays five times too slowly...
        {std::vector<std::uint16_t>(100, 4), 100, "0.2"},
        // ...and every fifth frame plays it as it was.
        {std::vector<std::uint16_t>(100, 4), 20, "1.0"},
        {std::vector<std::uint16_t>(10, 20), 10, "1.0"},
        {std::vector<std::uint16_t>(10, 20), 9, "1.1"},
        {std::vector<std::uint16_t>(4, 100), 2, "10.0"},
        // Delays of 0 and 1 play as 10, as browsers show them.
        {{0, 1, 10, 10}, 2, "1.0"},
        {{2, 2}, 1, "0.2"},
    };
    for (const auto& c : cases) {
        const std::int64_t gifTime = gifPlayingTimeMs(c.delays);
        EXPECT_EQ(speedText(playbackSpeed(gifTime, c.framesKept)), c.speed)
            << c.delays.size() << " frames of " << c.delays.front() << ", " << c.framesKept
            << " kept";
    }
    EXPECT_EQ(playbackSpeed(0, 5), 0);
    EXPECT_EQ(playbackSpeed(1000, 0), 0);
}

} // namespace
} // namespace tavrix::sizing
