/*
 * Checks the VTF files compileTexture writes, reading them back through ByteReader at fixed
 * offsets. Four tests cover the file size, whose rule must match both sizing::expectedVtfSize and
 * vtfFileSize for every power-of-two side from 1 to 256. One test covers the format, mip count and
 * low-res size picked from the picture size, and another every header field and the byte order of
 * a two-frame 2 x 2 texture. The last checks that frames of mixed or non-power-of-two sizes are
 * refused. The `compiled` helper turns a failed compile into a test failure and an empty file, so
 * the checks that follow fail instead of reading a missing value.
 */
#include "compiler/TextureBuilder.h"
#include "compiler/VtfSize.h"

#include "SyntheticPictures.h"
#include "platform/ByteReader.h"
#include "sizing/SpraySizeRules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace tavrix::compiler {
namespace {

using platform::ByteReader;

// Compiles with the default storage, the one whose header the layout tests below expect.
std::vector<std::byte> compiled(std::vector<Image> frames) {
    auto texture = compileTexture(std::move(frames));
    EXPECT_TRUE(texture.ok()) << texture.failure().reason;
    // On failure the empty vector makes the size comparisons fail with a visible size of 0.
    return texture.ok() ? std::move(texture.value()) : std::vector<std::byte>();
}

TEST(VtfLayout, FileSizeEqualsThePredictedSizeForEverySquareSpray) {
    // Nine sides, 1, 2, 4 and so on up to 256, each with 1, 2 and 7 frames.
    for (int side = 1; side <= 256; side *= 2) {
        for (int frames : {1, 2, 7}) {
            SCOPED_TRACE(std::to_string(side) + " x " + std::to_string(side) + ", " +
                         std::to_string(frames) + " frames");
            std::vector<Image> pictures;
            for (int i = 0; i < frames; ++i)
                pictures.push_back(testing::noisePicture(side, side, 100u + i));
            EXPECT_EQ(compiled(std::move(pictures)).size(),
                      static_cast<std::size_t>(sizing::expectedVtfSize(side, side, frames)));
        }
    }
}

// The size rule that predicts animations must give every file the writer makes, square or not.
TEST(VtfLayout, FileSizeEqualsTheSizeRuleForEveryPairOfSides) {
    // Every pairing of the nine power-of-two sides, including very thin ones such as 256 x 1.
    for (int width = 1; width <= 256; width *= 2) {
        for (int height = 1; height <= 256; height *= 2) {
            for (int frames : {1, 3}) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " +
                             std::to_string(frames) + " frames");
                std::vector<Image> pictures;
                for (int i = 0; i < frames; ++i)
                    pictures.push_back(testing::noisePicture(width, height, 30u + i));
                EXPECT_EQ(compiled(std::move(pictures)).size(),
                          vtfFileSize(width, height, static_cast<std::uint64_t>(frames)));
            }
        }
    }
}

// Mips count the levels from the largest side down to 1: 256 gives 9 and 64 x 32 gives 7. In these
// cases the low-res image shrinks both sides by the factor that brings the larger side to 16,
// never below 1, so 128 x 2 gives 16 x 1. Pictures up to 8 x 8 keep their own size, and 2 x 2 is
// stored as format 12 (BGRA8888) rather than 15.
TEST(VtfLayout, FormatMipCountAndLowResSizeFollowThePictureSize) {
    struct Case {
        int width, height;
        std::uint32_t format;
        int mips, lowWidth, lowHeight;
    };
    const Case cases[] = {
        {256, 256, 15, 9, 16, 16}, {64, 32, 15, 7, 16, 8}, {8, 8, 15, 4, 8, 8},
        {4, 4, 15, 3, 4, 4},       {2, 2, 12, 2, 2, 2},    {128, 2, 12, 8, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto file = compiled({testing::noisePicture(c.width, c.height, 7)});
        const ByteReader r(file);
        // Offset 52 holds the high-res format, 56 the mip count, 57 the low-res format, and 61 and
        // 62 the low-res width and height.
        EXPECT_EQ(r.u32(52), c.format);
        EXPECT_EQ(r.u8(56), c.mips);
        EXPECT_EQ(r.u32(57), 13u); // DXT1
        EXPECT_EQ(r.u8(61), c.lowWidth);
        EXPECT_EQ(r.u8(62), c.lowHeight);
    }
}

// Two 2 x 2 frames in BGRA8888: every header field and the place of every pixel can be checked.
TEST(VtfLayout, HeaderFieldsAndDataOrderOfATwoFrameTexture) {
    Image first(2, 2);
    Image second(2, 2);
    const std::uint8_t firstPixels[16] = {255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(first.rgba.data(), firstPixels, 16);
    for (std::size_t i = 0; i < 16; ++i)
        second.rgba[i] = static_cast<std::uint8_t>(10 * i);

    const auto file = compiled({first, second});
    const ByteReader r(file);
    // The 112 bytes are the 64-byte header, the 8-byte DXT1 low-res image, the two frames' 1 x 1
    // levels (8 bytes) and the two frames' 2 x 2 levels (32 bytes).
    ASSERT_EQ(file.size(), 112u);
    EXPECT_TRUE(r.matches(0, std::string_view("VTF\0", 4)));
    EXPECT_EQ(r.u32(4), 7u);
    EXPECT_EQ(r.u32(8), 1u);
    // Offset 12 gives the header size, 64, which is where the low-res image starts.
    EXPECT_EQ(r.u32(12), 64u);
    EXPECT_EQ(r.u16(16), 2);
    EXPECT_EQ(r.u16(18), 2);
    // The same flags vtex --info reports for a compiled spray.
    EXPECT_EQ(r.u32(20), 0x220Cu);
    EXPECT_EQ(r.u16(24), 2);  // frames
    EXPECT_EQ(r.u16(26), 0);  // first frame
    EXPECT_EQ(r.u32(28), 0u); // padding
    EXPECT_EQ(r.u32(44), 0u); // padding
    // Offset 48 holds a float, read through its bit pattern.
    EXPECT_EQ(std::bit_cast<float>(*r.u32(48)), 1.0f);
    EXPECT_EQ(r.u8(63), 0);

    // Reflectivity: mean of (c / 255)^2.2 over both frames' pixels.
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (const Image* frame : {&first, &second}) {
            for (int p = 0; p < 4; ++p)
                sum += std::pow(frame->rgba[p * 4 + c] / 255.0, 2.2);
        }
        // The three channels' reflectivity is stored as floats at offsets 32, 36 and 40.
        EXPECT_NEAR(std::bit_cast<float>(*r.u32(32 + 4 * c)), sum / 8, 1e-6) << "channel " << c;
    }

    // After the 8-byte DXT1 low-res image: the 1 x 1 level of both frames, then the 2 x 2 level.
    const auto at = [&](std::uint64_t offset) { return static_cast<int>(*r.u8(offset)); };
    // Frame 1's 1 x 1: red is the mean in linear light of the two visible pixels, 188, not the
    // plain mean 128; the transparent ones do not count.
    EXPECT_EQ(at(72 + 2), 188);
    EXPECT_EQ(at(72 + 0), 0);
    // Alpha, unlike colour, is the plain mean over all four pixels: (255 + 255 + 0 + 0) / 4 =
    // 127.5, rounded to 128.
    EXPECT_EQ(at(72 + 3), 128);
    // Each 2 x 2 level holds 16 bytes in B, G, R, A order, frame 0 at offset 80 and frame 1 at 96.
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE("pixel " + std::to_string(p));
        EXPECT_EQ(at(80 + 4 * p + 0), first.rgba[4 * p + 2]); // B
        EXPECT_EQ(at(80 + 4 * p + 2), first.rgba[4 * p + 0]); // R
        EXPECT_EQ(at(80 + 4 * p + 3), first.rgba[4 * p + 3]); // A
        EXPECT_EQ(at(96 + 4 * p + 0), second.rgba[4 * p + 2]);
        EXPECT_EQ(at(96 + 4 * p + 1), second.rgba[4 * p + 1]);
        EXPECT_EQ(at(96 + 4 * p + 2), second.rgba[4 * p + 0]);
    }
}

TEST(VtfLayout, FramesOfAnotherSizeOrNotPowerOfTwoAreRefused) {
    // The message names the first frame's size, so the mismatch is reported against it.
    EXPECT_NE(compileTexture({Image(8, 8), Image(8, 4)}).failure().reason.find("first frame 8 x 8"),
              std::string::npos);
    EXPECT_NE(compileTexture({Image(12, 8)}).failure().reason.find("powers of two"),
              std::string::npos);
}

} // namespace
} // namespace tavrix::compiler
