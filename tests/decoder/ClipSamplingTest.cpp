#include "decoder/ClipSampling.h"

#include <gtest/gtest.h>

namespace tavrix::decoder {
namespace {

using Times = std::vector<std::uint32_t>;

// Frames fed as a decoder gives them: each shows until the next one starts.
Times sampled(SampleTimes times, const std::vector<std::int64_t>& frameEnds) {
    Times all;
    for (const std::int64_t end : frameEnds) {
        const Times taken = times.takeBefore(end);
        all.insert(all.end(), taken.begin(), taken.end());
    }
    return all;
}

TEST(SampleTimes, TakeEachFifthOfASecondOnceWhateverTheFrameRate) {
    // 60 frames a second for one second, and one frame of a whole second.
    std::vector<std::int64_t> fast;
    for (int n = 1; n <= 60; ++n)
        fast.push_back(n * 1000 / 60);
    EXPECT_EQ(sampled(SampleTimes(0, 1000, 200), fast), (Times{0, 200, 400, 600, 800}));
    EXPECT_EQ(sampled(SampleTimes(0, ~0u, 200), {1000}), (Times{0, 200, 400, 600, 800}));
    // A part of the clip; times going backwards (a broken file) take nothing.
    EXPECT_EQ(sampled(SampleTimes(300, 900, 200), {500, 100, 2000}), (Times{300, 500, 700}));
}

TEST(SampleTimes, StopAtTheMostFramesAClipGives) {
    SampleTimes times(0, ~0u, 200);
    EXPECT_EQ(times.takeBefore(std::int64_t{1} << 40).size(), kMostClipFrames);
    EXPECT_TRUE(times.done());
    EXPECT_EQ(sampledFrames(3000, 200), 15u);
    EXPECT_EQ(sampledFrames(2990, 200), 15u);
    EXPECT_EQ(sampledFrames(3001, 200), 15u); // rounded frame times
    EXPECT_EQ(sampledFrames(3010, 200), 16u);
    EXPECT_EQ(sampledFrames(0, 200), 0u);
}

TEST(ScaledSides, ShrinkTheLongerSideToTheLimitKeepingTheShape) {
    struct Case {
        int width, height;
        std::uint32_t longest;
        int expectedWidth, expectedHeight;
    };
    for (const Case& c : {Case{1920, 1080, 512, 512, 288}, Case{3840, 2160, 512, 512, 288},
                          Case{1080, 1920, 512, 288, 512}, Case{320, 240, 512, 320, 240},
                          Case{5000, 3, 512, 512, 1}, Case{640, 480, 0, 640, 480}}) {
        const FrameSides sides = scaledSides(c.width, c.height, c.longest);
        EXPECT_EQ(sides.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(sides.height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

} // namespace
} // namespace tavrix::decoder
