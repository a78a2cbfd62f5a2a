#include "sizing/AnimationFit.h"

#include "SprayBuildFixture.h"
#include "sizing/FileSize.h"

#include <gtest/gtest.h>

namespace tavrix::sizing {
namespace {

TEST(AnimationFit, AStepKeepsTheFirstEntryAndEveryStepThAfterIt) {
    const std::vector<std::string> entries{"a", "b", "c", "d", "e", "f", "g"};
    const struct {
        int step;
        std::vector<std::string> kept;
    } cases[] = {{0, entries},         {1, entries},    {2, {"a", "c", "e", "g"}},
                 {3, {"a", "d", "g"}}, {6, {"a", "g"}}, {7, {"a"}},
                 {100, {"a"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(keptFrames(entries, c.step), c.kept) << "step " << c.step;
        EXPECT_EQ(keptFrameCount(7, c.step), static_cast<int>(c.kept.size())) << "step " << c.step;
    }
    EXPECT_EQ(keptFrameCount(0, 3), 0);
    EXPECT_TRUE(keptFrames({}, 3).empty());
}

// The table asked for: a GIF of 783 frames, at the limit every game takes and at today's.
TEST(AnimationFit, TableOf783FramesAtBothLimits) {
    EXPECT_EQ(fitTable(783, kSprayLimit), (std::vector<FitLine>{{256, 783, 1, 87600},
                                                                {128, 157, 5, 109552},
                                                                {64, 36, 22, 120928},
                                                                {32, 9, 87, 121296},
                                                                {16, 3, 261, 96240}}));
    EXPECT_EQ(defaultFitLine(fitTable(783, kSprayLimit), 783), 2u);
    EXPECT_EQ(fitTable(783, kGameClientLimit), (std::vector<FitLine>{{512, 783, 1, 349744},
                                                                     {256, 157, 5, 437232},
                                                                     {128, 35, 23, 503248},
                                                                     {64, 9, 87, 477648},
                                                                     {32, 3, 261, 363504},
                                                                     {16, 1, 783, 288336}}));
    EXPECT_EQ(defaultFitLine(fitTable(783, kGameClientLimit), 783), 2u);
}

// Every line fits, and one step less does not (or would keep more frames than an animation
// holds); a frame size is left out only when one frame alone is too big.
TEST(AnimationFit, EachLineHasTheSmallestStepThatFits) {
    for (const std::int64_t limit : {std::int64_t{600}, std::int64_t{5000}, kSprayLimit,
                                     kGameClientLimit, std::int64_t{3'000'000}}) {
        for (const int frames : {1, 2, 7, 8, 9, 40, 333, 334, 783, 999, 1000, 2500}) {
            SCOPED_TRACE(std::to_string(frames) + " frames, limit " + std::to_string(limit));
            const std::vector<FitLine> table = fitTable(frames, limit);
            std::size_t next = 0;
            for (const int size : kFitFrameSizes) {
                if (animationBytes(size, size, 1) > limit)
                    continue;
                ASSERT_LT(next, table.size()) << size;
                const FitLine& line = table[next++];
                EXPECT_EQ(line, fitLine(size, frames, line.step));
                EXPECT_LE(line.bytes, limit);
                EXPECT_LE(line.framesKept, sizing::kMostAnimationFrames);
                if (line.step > 1) {
                    const FitLine less = fitLine(size, frames, line.step - 1);
                    EXPECT_TRUE(less.bytes > limit ||
                                less.framesKept > sizing::kMostAnimationFrames)
                        << size << " at step " << less.step;
                }
            }
            EXPECT_EQ(next, table.size());
        }
    }
    EXPECT_TRUE(fitTable(0, kSprayLimit).empty());
    EXPECT_TRUE(fitTable(10, 500).empty()); // not even one 16 x 16 frame
}

TEST(AnimationFit, TheDefaultIsTheLargestSizeThatKeepsEnoughFrames) {
    const auto line = [](int size, int kept) { return FitLine{size, 1, kept, 0}; };
    const struct {
        std::vector<FitLine> table;
        int frames;
        std::optional<std::size_t> expected;
    } cases[] = {
        {{line(256, 1), line(128, 7), line(64, 8), line(32, 30)}, 40, 2},
        // Fewer frames than 8: all of them are enough.
        {{line(256, 1), line(128, 3), line(64, 3)}, 3, 1},
        // No size keeps 8: the one that keeps the most, the larger of two equal.
        {{line(128, 2), line(64, 5), line(32, 5), line(16, 4)}, 50, 1},
        {{}, 50, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultFitLine(c.table, c.frames), c.expected) << c.frames;
}

class FitAgainstBuilds : public spray::SprayBuildFixture {};

// What the table promises is what the compiler writes: every line of one table built for real,
// and the frame list as it is with a first frame that is not square.
TEST_F(FitAgainstBuilds, EveryLinesBytesAreTheBuiltFilesSize) {
    std::vector<std::string> frames;
    for (int i = 0; i < 30; ++i)
        frames.push_back(picture("f" + std::to_string(100 + i) + ".png", 20 + i, 20));
    const std::vector<FitLine> table = fitTable(30, kSprayLimit);
    ASSERT_EQ(table.size(), 5u);
    for (const FitLine& line : table) {
        SCOPED_TRACE(std::to_string(line.frameSize) + " at step " + std::to_string(line.step));
        spray::BuildRequest lineRequest = request(frames, line.frameSize);
        lineRequest.frameStep = line.step;
        const spray::BuildReport report =
            spray::createAnimatedSpray(lineRequest, languageReader, prompt);
        ASSERT_EQ(report.installed, std::vector<std::string>{spray("f100_ani.vtf")});
        EXPECT_TRUE(report.complete);
        EXPECT_EQ(fileSizeOf(spray("f100_ani.vtf")).value(), line.bytes);
        EXPECT_NE(testing::textureInfo(spray("f100_ani.vtf"))
                      .find("frames: " + std::to_string(line.framesKept) + "\n"),
                  std::string::npos);
    }
    const std::vector<std::string> wide{picture("wide.png", 300, 120), frames[0], frames[1]};
    const AnimationPlan asIs{wide, 256, 128};
    animated(wide);
    EXPECT_EQ(fileSizeOf(spray("wide_ani.vtf")).value(),
              animationBytes(asIs.width, asIs.height, 3));
}

// The build takes only the entries the step keeps: the broken ones between are never read.
TEST_F(FitAgainstBuilds, AStepBuildsOnlyTheEntriesItKeeps) {
    const std::string broken = (pictures / "broken.png").string();
    testing::writeFile(broken, "not a picture");
    spray::BuildRequest stepped =
        request({picture("a.png", 16, 16), broken, picture("c.png", 16, 16), broken,
                 picture("e.png", 16, 16)});
    stepped.frameStep = 2;
    const spray::BuildReport report = spray::createAnimatedSpray(stepped, languageReader, prompt);
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{});
    EXPECT_NE(testing::textureInfo(spray("a_ani.vtf")).find("frames: 3\n"), std::string::npos);
}

} // namespace
} // namespace tavrix::sizing
