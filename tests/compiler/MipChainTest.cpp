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

// `smaller` must be the 2 x 2 (or 2 x 1) box average of `larger`: colour in linear light weighted
// by alpha (the plain mean where the box is fully transparent), alpha as it is; off by one at
// most where a mean falls on a rounding edge.
void expectBoxFiltered(const Image& larger, const Image& smaller) {
    ASSERT_EQ(smaller.width, std::max(1, larger.width / 2));
    ASSERT_EQ(smaller.height, std::max(1, larger.height / 2));
    const int sx = larger.width > 1 ? 2 : 1;
    const int sy = larger.height > 1 ? 2 : 1;
    for (int y = 0; y < smaller.height; ++y) {
        for (int x = 0; x < smaller.width; ++x) {
            double alphaSum = 0;
            for (int dy = 0; dy < sy; ++dy) {
                for (int dx = 0; dx < sx; ++dx)
                    alphaSum += larger.pixel(x * sx + dx, y * sy + dy)[3];
            }
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int dy = 0; dy < sy; ++dy) {
                    for (int dx = 0; dx < sx; ++dx) {
                        const std::uint8_t* p = larger.pixel(x * sx + dx, y * sy + dy);
                        sum += c == 3 ? p[3] : toLinear(p[c]) * (alphaSum > 0 ? p[3] : 1);
                    }
                }
                const int expected =
                    c == 3 ? static_cast<int>(std::lround(sum / (sx * sy)))
                           : toCode(sum / (alphaSum > 0 ? alphaSum : double(sx * sy)));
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
    picture.rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    EXPECT_EQ(halveImage(picture).pixel(0, 0)[0], 188);
}

// A soft disc over magenta (or green) that only fully transparent pixels carry: every visible
// pixel of every smaller level is the same whichever colour hides, and a fully transparent group
// keeps the mean of what it holds.
TEST(MipChain, ColourUnderFullyTransparentPixelsNeverReachesAVisiblePixel) {
    auto picture = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        Image image = testing::photoPicture(64, 64, true);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            if (image.rgba[i + 3] == 0) {
                image.rgba[i] = r;
                image.rgba[i + 1] = g;
                image.rgba[i + 2] = b;
            }
        }
        return image;
    };
    const std::vector<Image> magenta = buildMipChain(picture(255, 0, 255));
    const std::vector<Image> green = buildMipChain(picture(0, 255, 0));
    int visible = 0;
    for (std::size_t level = 1; level < magenta.size(); ++level) {
        const Image& m = magenta[level];
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < m.width; ++x) {
                if (m.pixel(x, y)[3] == 0)
                    continue;
                ++visible;
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(m.pixel(x, y)[c], green[level].pixel(x, y)[c], 1)
                        << "level " << level << " pixel " << x << "," << y << " channel " << c;
            }
        }
    }
    EXPECT_GT(visible, 1000);
    EXPECT_EQ(magenta[1].pixel(0, 0)[3], 0); // a fully transparent corner
    EXPECT_EQ(std::vector<std::uint8_t>(magenta[1].pixel(0, 0), magenta[1].pixel(0, 0) + 3),
              (std::vector<std::uint8_t>{255, 0, 255}));
}

} // namespace
} // namespace tavrix::compiler
