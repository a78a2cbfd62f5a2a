#include "sizing/SingleFit.h"

#include "sizing/AnimationFit.h"

#include <gtest/gtest.h>

namespace tavrix::sizing {
namespace {

// Pictures as players have them, at the limit of today's games: both sides halved together
// until the exact spray fits, the shape the size rule gave kept.
TEST(SingleFit, HalvesBothSidesUntilTheSprayFits) {
    const struct {
        std::int64_t width;
        std::int64_t height;
        std::int64_t limit;
        SpraySides asIs;
        SpraySides fitted;
        std::int64_t fittedBytes;
    } cases[] = {
        {4032, 3024, kGameClientLimit, {4096, 2048}, {512, 256}, 174928}, // a phone's photo
        {6000, 4000, kGameClientLimit, {4096, 4096}, {512, 512}, 349744}, // a camera's
        {1920, 1080, kGameClientLimit, {2048, 1024}, {512, 256}, 174928}, // a screenshot
        {1024, 1024, kGameClientLimit, {1024, 1024}, {512, 512}, 349744},
        {500, 500, kGameClientLimit, {512, 512}, {512, 512}, 349744}, // fits as it is
        {7000, 300, kGameClientLimit, {4096, 256}, {2048, 128}, 0},
        {1024, 1024, kSprayLimit, {1024, 1024}, {256, 256}, 87600},
        {16, 16, 1, {16, 16}, {1, 1}, 0}, // below every spray: the smallest there is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.limit));
        const std::optional<SingleFit> fit = singleFit(c.width, c.height, c.limit);
        ASSERT_TRUE(fit);
        EXPECT_EQ(fit->asIs, c.asIs);
        EXPECT_EQ(fit->fitted, c.fitted);
        EXPECT_EQ(fit->asIsBytes, singleSprayBytes(c.asIs));
        EXPECT_EQ(fit->fittedBytes, singleSprayBytes(c.fitted));
        if (c.fittedBytes != 0) {
            EXPECT_EQ(fit->fittedBytes, c.fittedBytes);
        }
        EXPECT_EQ(fit->needed(), c.asIs != c.fitted);
        if (c.limit >= smallestSprayBytes()) {
            // The largest that fits: the next size up does not.
            EXPECT_LE(fit->fittedBytes, c.limit);
            if (fit->needed()) {
                EXPECT_GT(singleSprayBytes({fit->fitted.width * 2, fit->fitted.height * 2}),
                          c.limit);
            }
        }
    }
}

TEST(SingleFit, APictureTheSizeRuleMakesNoSprayOfHasNoFit) {
    EXPECT_FALSE(singleFit(0, 100, kGameClientLimit));
    EXPECT_FALSE(singleFit(100, 98305, kGameClientLimit));
    picture::PictureHeader unreadable;
    unreadable.problem = platform::Failure{"x.png", "the picture cannot be read"};
    EXPECT_FALSE(singleFitOf(unreadable, kGameClientLimit));
}

} // namespace
} // namespace tavrix::sizing
