#include "compiler/TextureBuilder.h"
#include "compiler/VtfReader.h"

#include "PictureCompare.h"
#include "SyntheticPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tavrix::compiler {
namespace {

// Colour PSNR of the better peer on photoPicture(256, 256, true), measured by the compiler
// benchmark: ImageMagick 30.35 dB, nvcompress 27.58 dB (vtex 33.42 dB, libsquish's cluster fit
// 33.48 dB). The goal is to beat both peers by 1 dB.
constexpr double kBestPeerColourPsnr = 30.35;

// Through an out-parameter, so that the ASSERTs can stop the test before a missing texture or
// frame is read.
void compileAndDecode(const Image& picture, Image& decoded) {
    const auto texture = compileTexture({picture});
    ASSERT_TRUE(texture.ok()) << texture.failure().reason;
    const auto header = readVtfHeader(texture.value());
    ASSERT_TRUE(header.ok()) << header.failure().reason;
    const auto frame = decodeVtfFrame(texture.value(), header.value(), 0, 0);
    ASSERT_TRUE(frame.ok()) << frame.failure().reason;
    decoded = frame.value();
}

TEST(EncodingQuality, PhotoKeepsMoreColourThanThePeerEncoders) {
    const Image photo = testing::photoPicture(256, 256, true);
    Image decoded;
    ASSERT_NO_FATAL_FAILURE(compileAndDecode(photo, decoded));
    const double colour = testing::colourPsnr(photo, decoded);
    EXPECT_GT(colour, kBestPeerColourPsnr + 1.0);
    EXPECT_GT(testing::alphaPsnr(photo, decoded), 45.0);
}

// Bands of alpha 0, 128, a ramp and 255 down the picture, over noisy colour: every pixel's alpha
// stays within the error of DXT5's eight alpha steps between its block's extremes, and constant
// blocks (fully transparent, half transparent) come back exact.
TEST(EncodingQuality, AlphaStaysWithinTheBlockFormatsError) {
    Image picture = testing::noisePicture(32, 32, 3);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            picture.pixel(x, y)[3] = static_cast<std::uint8_t>(y < 8    ? 0
                                                               : y < 16 ? 128
                                                               : y < 24 ? x * 8
                                                                        : 255);
        }
    }
    Image decoded;
    ASSERT_NO_FATAL_FAILURE(compileAndDecode(picture, decoded));
    for (int top = 0; top < 32; top += 4) {
        for (int left = 0; left < 32; left += 4) {
            int low = 255, high = 0;
            for (int y = top; y < top + 4; ++y) {
                for (int x = left; x < left + 4; ++x) {
                    low = std::min<int>(low, picture.pixel(x, y)[3]);
                    high = std::max<int>(high, picture.pixel(x, y)[3]);
                }
            }
            const int allowed = (high - low) / 14 + 1;
            for (int y = top; y < top + 4; ++y) {
                for (int x = left; x < left + 4; ++x) {
                    const int error = std::abs(picture.pixel(x, y)[3] - decoded.pixel(x, y)[3]);
                    if (high == low)
                        ASSERT_EQ(error, 0) << "pixel " << x << "," << y;
                    else
                        ASSERT_LE(error, allowed) << "pixel " << x << "," << y;
                }
            }
        }
    }
}

// Blocks that one of DXT5's alpha modes keeps exact, tiled over a picture of many blocks: 0, 255
// and soft values 5 apart fit the six steps between fixed 0 and 255; four even clusters fit the
// eight steps of a range that reaches past the highest (232 down to 51), which refits from the
// extremes alone miss.
TEST(EncodingQuality, AlphaBlocksThatAModeKeepsExactComeBackExact) {
    const std::array<std::uint8_t, 16> blocks[] = {
        {0, 255, 100, 105, 110, 115, 120, 125, 0, 255, 125, 100, 0, 255, 110, 115},
        {154, 154, 102, 102, 51, 154, 206, 102, 154, 51, 102, 206, 154, 154, 102, 102},
    };
    for (const auto& block : blocks) {
        Image picture = testing::noisePicture(32, 32, 7);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                picture.pixel(x, y)[3] = block[(y % 4) * 4 + x % 4];
        }
        Image decoded;
        ASSERT_NO_FATAL_FAILURE(compileAndDecode(picture, decoded));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(decoded.pixel(x, y)[3], picture.pixel(x, y)[3])
                    << "pixel " << x << "," << y;
        }
    }
}

// Each block shows one grey (exact in DXT's 5:6:5 colours) beside fully transparent pixels of
// black and white; those must not drag the block's colours away from the grey.
TEST(EncodingQuality, TransparentPixelsDoNotSpoilTheVisibleColourOfTheirBlock) {
    Image picture(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = picture.pixel(x, y);
            const bool visible = (x + y) % 3 == 0;
            const std::uint8_t hidden = (x % 2) ? 255 : 0;
            p[0] = visible ? 132 : hidden;
            p[1] = visible ? 130 : hidden;
            p[2] = visible ? 132 : hidden;
            p[3] = visible ? (y < 4 ? 255 : 60) : 0;
        }
    }
    Image decoded;
    ASSERT_NO_FATAL_FAILURE(compileAndDecode(picture, decoded));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (picture.pixel(x, y)[3] == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(decoded.pixel(x, y)[c], picture.pixel(x, y)[c], 2)
                    << "pixel " << x << "," << y << " channel " << c;
        }
    }
}

} // namespace
} // namespace tavrix::compiler
