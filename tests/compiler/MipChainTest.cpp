#include "compiler/MipChain.h"

#include "SyntheticPictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrix::compiler {
namespace {

double toLinear(int code) {
    const double e = code / 255.0;
    return e <= 0.04045 ? e / 12.92 : std::pow((e + 0.055) / 1.055, 2.4);
}

int toCode(double linear) {
    const double e =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(e * 255));
}

// `smaller` must be the 2 x 2 (or 2 x 1) box average of `larger`: colour in linear light, alpha
// as it is; off by one at most where a mean falls on a rounding edge.
void expectBoxFiltered(const Image& larger, const Image& smaller) {
    ASSERT_EQ(smaller.width, std::max(1, larger.width / 2));
    ASSERT_EQ(smaller.height, std::max(1, larger.height / 2));
    const int sx = larger.width > 1 ? 2 : 1;
    const int sy = larger.height > 1 ? 2 : 1;
    for (int y = 0; y < smaller.height; ++y) {
        for (int x = 0; x < smaller.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int dy = 0; dy < sy; ++dy) {
                    for (int dx = 0; dx < sx; ++dx) {
                        const int value = larger.pixel(x * sx + dx, y * sy + dy)[c];
                        sum += c == 3 ? value : toLinear(value);
                    }
                }
                const double mean = sum / (sx * sy);
                const int expected = c == 3 ? static_cast<int>(std::lround(mean)) : toCode(mean);
                EXPECT_NEAR(smaller.pixel(x, y)[c], expected, 1)
                    << "pixel " << x << "," << y << " channel " << c;
            }
        }
    }
}

TEST(MipChain, LevelsAreBoxFilteredInLinearLightDownToOnePixel) {
    const std::vector<Image> chain = buildMipChain(testing::noisePicture(16, 8, 42));
    ASSERT_EQ(chain.size(), 5u); // 16x8, 8x4, 4x2, 2x1, 1x1
    EXPECT_EQ(mipLevelCount(16, 8), 5);
    expectBoxFiltered(chain[0], chain[1]);
    expectBoxFiltered(chain[3], chain[4]);
}

TEST(MipChain, LinearLightMeanIsBrighterThanThePlainMean) {
    // Black and white average to the sRGB code of half the light, 188, not to 128.
    Image picture(2, 1);
    picture.rgba = {0, 0, 0, 0, 255, 255, 255, 255};
    const Image half = halveImage(picture);
    EXPECT_EQ(half.pixel(0, 0)[0], 188);
    EXPECT_EQ(half.pixel(0, 0)[3], 128);
}

} // namespace
} // namespace tavrix::compiler
