/*
 * Checks the spray size gauge and its helpers with tables of cases. predictAnimatedSize turns a
 * frame count, a chosen frame size or the first picture's mapped size into a predicted byte count.
 * readSizeGauge measures that count against a game's limit to give a fill percent, a bar position
 * and an over-limit marker. SizeGauge applies both to a FrameList and a shared AnimationSettings,
 * whose chosen size and frame step it also resets. MappedSizeCache and DifferingSizeCheck are
 * checked on real and unreadable files.
 */
#include "app/core/SizeGauge.h"
#include "app/core/PictureSize.h"

#include "OpenCounter.h"
#include "SprayTree.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::app {
namespace {

// A default MappedSize stands for a picture whose size could not be read.
MappedSize unknownSize() {
    return {};
}

TEST(SizeGauge, PredictionsForAFewLists) {
    struct Case {
        const char* name;
        int frames;
        int chosen;
        MappedSize first;
        std::int32_t predicted;
    };
    // One 64 x 64 frame predicts 5680 bytes and each further one adds 5488, so three frames at a
    // chosen 64 give 5680 + 2 * 5488. Five 128 x 128 frames give 22064 + 4 * 21872 = 109552.
    const Case cases[] = {
        {"empty list", 0, 0, {}, 72},                 // expectedVtfSize(0, 0, 0)
        {"empty list, size chosen", 0, 64, {}, 5680}, // chosen size, one frame counted
        {"one 64 x 64", 1, 0, {64, 64}, 5680},
        {"five 128 x 128", 5, 0, {128, 128}, 22064 + 4 * 21872},
        {"chosen size wins over the first", 3, 64, {256, 256}, 5680 + 2 * 5488},
        {"unreadable first picture", 2, 0, {}, 72},
        {"256 x 128", 2, 0, {256, 128}, 256 * 128 * 2 + 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // The size of the first picture is passed as a callable, so the counter shows whether the
        // prediction asked for it.
        const auto first = [&] {
            ++asked;
            return c.first;
        };
        EXPECT_EQ(predictAnimatedSize(c.frames, c.chosen, first), c.predicted);
        // The first picture is read only when its size decides.
        EXPECT_EQ(asked, c.frames > 0 && c.chosen == 0 ? 1 : 0);
    }
}

TEST(SizeGauge, BarAndMarkerFollowTheLimitExactly) {
    struct Case {
        std::int32_t predicted;
        bool boxChecked;
        std::int64_t fill;
        int bar;
        bool marker;
    };
    // The fill is (predicted + 64) * 100 / limit, truncated: 5680 gives 5744 * 100 / 122880 = 4.
    // The bar is the fill capped at 100. The marker appears once predicted + 64 reaches the limit,
    // as at 122816, and only while the box is checked.
    const Case cases[] = {
        {72, true, 0, 0, false},
        {5680, true, 4, 4, false},        // 5744 / 122880
        {109552, true, 89, 89, false},    // five 128 x 128 frames
        {122815, true, 99, 99, false},    // N = 122879
        {122816, true, 100, 100, true},   // N = 122880: the marker shows from here
        {122816, false, 100, 100, false}, // but only with the box checked
        {131424, true, 107, 100, true},   // six 128 x 128 frames: the bar stays full
        {INT32_MAX, true, (INT32_MAX + 64LL) * 100 / 122880, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.predicted);
        const GaugeReading reading = readSizeGauge(c.predicted, c.boxChecked, 122880);
        EXPECT_EQ(reading.predictedSize, c.predicted);
        EXPECT_EQ(reading.fillPercent, c.fill);
        EXPECT_EQ(reading.barPosition, c.bar);
        EXPECT_EQ(reading.markerShown, c.marker);
    }
}

// The scale and the marker follow the chosen game's limit.
TEST(SizeGauge, MeasuresAgainstTheChosenGamesLimit) {
    // (349744 + 64) * 100 / 524288 = 66.7, which truncates to 66. The marker's edge moves with the
    // limit, 524224 + 64 being the first to reach 524288.
    EXPECT_EQ(readSizeGauge(349744, true, 524288).barPosition, 66);
    EXPECT_FALSE(readSizeGauge(524223, true, 524288).markerShown);
    EXPECT_TRUE(readSizeGauge(524224, true, 524288).markerShown);

    sizing::AnimationSettings settings{true, 256};
    // The gauge reads the settings at each update, so changing gameLimit afterwards changes the
    // next reading.
    SizeGauge gauge(settings);
    FrameList frames;
    frames.add("/a.png");
    frames.add("/b.png");
    const auto unknownSize = [] { return MappedSize{}; };
    EXPECT_FALSE(gauge.update(frames, unknownSize).markerShown); // two of 256 x 256 at 512 KiB
    settings.gameLimit = 122880;
    EXPECT_TRUE(gauge.update(frames, unknownSize).markerShown);
}

// An update writes back into the settings it was given, clearing chosenFrameSize when the list is
// empty.
TEST(SizeGauge, ForgetsTheChosenSizeWithAnEmptyListOrTheBoxUnticked) {
    sizing::AnimationSettings settings{true, 64};
    SizeGauge gauge(settings);
    FrameList frames;
    gauge.update(frames, unknownSize); // empty list
    EXPECT_EQ(settings.chosenFrameSize, 0);

    frames.add("/missing/a.png");
    settings.chosenFrameSize = 64;
    EXPECT_EQ(gauge.update(frames, unknownSize).predictedSize, 5680);
    EXPECT_EQ(settings.chosenFrameSize, 64); // kept while the box is ticked and the list full

    settings.animationMode = false;
    const GaugeReading unticked = gauge.update(frames, unknownSize);
    // The reading still uses the chosen size; it is cleared only after the prediction.
    EXPECT_EQ(unticked.predictedSize, 5680); // predicted with the size, then forgotten
    EXPECT_FALSE(unticked.markerShown);
    EXPECT_EQ(settings.chosenFrameSize, 0);
    EXPECT_EQ(gauge.predictedSize(), 5680);
}

TEST(SizeGauge, CountsTheFramesTheStepKeepsAndForgetsTheStepWithTheSize) {
    // With a step of 3, the seven entries keep a, d and g, three frames of 64 x 64.
    sizing::AnimationSettings settings{true, 64, 3};
    SizeGauge gauge(settings);
    FrameList frames;
    for (const char* name : {"/m/a", "/m/b", "/m/c", "/m/d", "/m/e", "/m/f", "/m/g"})
        frames.add(name);
    EXPECT_EQ(gauge.update(frames, unknownSize).predictedSize, 5680 + 2 * 5488); // a, d and g
    settings.animationMode = false;
    gauge.update(frames, unknownSize);
    EXPECT_EQ(settings.frameStep, 1);
    EXPECT_EQ(settings.chosenFrameSize, 0);
}

TEST(MappedSizeCache, ReadsAgainOnlyWhenTheFileChanges) {
    testing::TempDir dir;
    const std::filesystem::path picture = dir.path() / "first.png";
    // A 200 x 100 picture maps to 256 x 128.
    testing::writePicture(picture, 200, 100);
    testing::OpenCounter reads(picture.string());
    MappedSizeCache cache;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cache.get(picture), (MappedSize{256, 128}));
    EXPECT_EQ(reads.opens(), 1);

    // Replaced by a picture of another size and an older modification time.
    testing::writePicture(picture, 64, 64);
    // Moving the stamp backwards still makes the cache read the file again, exactly once for the
    // two gets that follow.
    std::filesystem::last_write_time(picture, std::filesystem::file_time_type{});
    const int written = reads.opens();
    EXPECT_EQ(cache.get(picture), (MappedSize{64, 64}));
    EXPECT_EQ(cache.get(picture), (MappedSize{64, 64}));
    EXPECT_EQ(reads.opens(), written + 1);

    const std::filesystem::path other = dir.path() / "other.png";
    std::filesystem::copy_file(picture, other);
    std::filesystem::last_write_time(other, std::filesystem::file_time_type{});
    testing::OpenCounter otherReads(other.string());
    EXPECT_EQ(cache.get(other), (MappedSize{64, 64})); // another path is another key
    EXPECT_EQ(otherReads.opens(), 1);

    std::filesystem::remove(other);
    // A missing file and a file that is no picture both give an empty size.
    EXPECT_EQ(cache.get(other), MappedSize{});
    testing::writeFile(other, "not a picture");
    EXPECT_EQ(cache.get(other), MappedSize{});
    EXPECT_EQ(cache.get(other.string()), readMappedSize(other));
}

TEST(DifferingSizeCheck, ComparesNeighboursOfOneWalkWithAKnownSize) {
    struct Case {
        const char* name;
        std::vector<MappedSize> sizes;
        bool differs;
    };
    const Case cases[] = {
        {"64 x 64 then 256 x 128", {{64, 64}, {256, 128}}, true},
        {"all equal", {{128, 128}, {128, 128}, {128, 128}}, false},
        {"unreadable before", {{}, {64, 64}}, false},
        {"unreadable after", {{64, 64}, {}}, true},
        {"unreadable between", {{64, 64}, {}, {128, 128}}, true},
        {"one picture", {{64, 64}}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh check for each case. An unreadable size before any known one is skipped, but one
        // after a known size counts as differing.
        DifferingSizeCheck check;
        for (const MappedSize& size : c.sizes)
            check.note(size);
        EXPECT_EQ(check.differs(), c.differs);
    }
}

} // namespace
} // namespace tavrix::app
