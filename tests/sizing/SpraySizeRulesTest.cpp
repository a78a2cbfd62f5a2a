/*
 * Checks the spray size rules against fixed tables and a sweep. powerOfTwoSize rounds a side to a
 * power of two, and gives 0 for sides of zero or less or above 98304. spraySize holds that power
 * at the compiler's largest side. expectedVtfSize counts a texture's bytes from its sides and
 * frames, and stays at INT32_MAX where the count would not fit in 32 bits.
 */
#include "sizing/SpraySizeRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace tavrix::sizing {
namespace {

// Each row sits on a boundary. From 16 up, a side d maps to the power p with 0.75p < d <= 1.5p, so
// 24 stays at 16 and 25 goes to 32. Below 16 a side equal to the bound rounds up, so 3 gives 4 and
// 6 gives 8. The last side that maps is 98304, which is 1.5 × 65536.
TEST(PowerOfTwoSize, BoundaryValues) {
    const struct {
        std::int32_t dimension;
        std::int32_t expected;
    } cases[] = {
        {INT_MIN, 0},   {-1, 0},        {0, 0},         {1, 1},         {2, 2},
        {3, 4},         {5, 4},         {6, 8},         {12, 8},        {13, 16},
        {24, 16},       {25, 32},       {48, 32},       {49, 64},       {96, 64},
        {97, 128},      {192, 128},     {193, 256},     {384, 256},     {385, 512},
        {768, 512},     {769, 1024},    {1536, 1024},   {1537, 2048},   {6144, 4096},
        {6145, 8192},   {24576, 16384}, {24577, 32768}, {49152, 32768}, {49153, 65536},
        {98304, 65536}, {98305, 0},     {INT_MAX, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(powerOfTwoSize(c.dimension), c.expected) << "dimension " << c.dimension;
}

// Every side up to one past the last that maps is tried, so a break anywhere in the range shows
// its own value.
TEST(PowerOfTwoSize, SweepKeepsTheRangeRuleAndIsIdempotent) {
    for (std::int32_t d = 1; d <= 98305; ++d) {
        const std::int32_t p = powerOfTwoSize(d);
        if (d > 98304) {
            ASSERT_EQ(p, 0) << d;
            continue;
        }
        ASSERT_GT(p, 0) << d;
        // A positive p with p & (p - 1) == 0 has exactly one bit set.
        ASSERT_EQ(p & (p - 1), 0) << d << " gives " << p << ", not a power of two";
        ASSERT_EQ(powerOfTwoSize(p), p) << d;
        if (d >= 16) {
            // 0.75 p < d <= 1.5 p, in integers: 3p < 4d and 2d <= 3p.
            ASSERT_LT(3LL * p, 4LL * d) << d << " gives " << p;
            ASSERT_LE(2LL * d, 3LL * p) << d << " gives " << p;
        }
    }
}

// Sides that map above the compiler's largest are built at it.
TEST(SpraySize, IsThePowerOfTwoHeldAtTheCompilersLargestSide) {
    // The cap is 4096. So 3073 rounds up to 4096, while 6145 and 16384, which powerOfTwoSize makes
    // 8192 and 16384, stay at 4096. Sides of 0 and 98305 keep the 0 of no size.
    const struct {
        std::int32_t dimension;
        std::int32_t expected;
    } cases[] = {{0, 0},       {300, 256},   {3072, 2048},  {3073, 4096}, {6144, 4096},
                 {6145, 4096}, {7000, 4096}, {16384, 4096}, {98305, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(spraySize(c.dimension), c.expected) << "dimension " << c.dimension;
}

// The first frame costs the full size and each further frame a fixed smaller amount. At 256 × 256
// that is 87600 and then 87408 each, so three frames come to 87600 + 2 × 87408 = 262416. A frame
// count of zero or less counts as one, and a zero side gives 72 bytes whatever the frames.
TEST(ExpectedVtfSize, TableAndFormula) {
    const struct {
        std::int32_t width, height, frames, expected;
    } cases[] = {
        {256, 256, 1, 87600},
        {256, 256, 3, 87600 + 2 * 87408},
        {1, 1, 1, 76},
        {1, 1, 5, 76 + 4 * 4},
        {2, 2, 2, 92 + 20},
        {4, 4, 1, 120},
        {8, 8, 1, 208},
        {16, 16, 2, 560 + 368},
        {32, 32, 1, 1584},
        {64, 64, 1, 5680},
        {128, 128, 2, 22064 + 21872},
        {256, 128, 1, 32840},
        {256, 128, 2, 65608},
        {1, 2, 1, 74},
        {3, 3, 1, 81},
        {512, 512, 1, 262216},
        {512, 512, 2, 262216 + 262144},
        {256, 256, 0, 87600},
        {256, 256, -4, 87600},
        {0, 0, 0, 72},
        {0, 256, 9, 72},
        {256, 0, 1, 72},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expectedVtfSize(c.width, c.height, c.frames), c.expected)
            << c.width << " x " << c.height << " x " << c.frames;
}

// Sizes past 32 bits come out as INT32_MAX rather than wrapping round. They can get there through
// the sides (65536 × 65536) or through the frames (256 × 256 × 30000, over 2.6 billion bytes).
TEST(ExpectedVtfSize, SizesBeyond32BitsStayAtTheLargestValue) {
    EXPECT_EQ(expectedVtfSize(65536, 65536, 1), INT32_MAX);
    EXPECT_EQ(expectedVtfSize(65536, 32768, 3), INT32_MAX);
    EXPECT_EQ(expectedVtfSize(256, 256, 30000), INT32_MAX);
    EXPECT_EQ(expectedVtfSize(256, 256, INT32_MAX), INT32_MAX);
}

} // namespace
} // namespace tavrix::sizing
