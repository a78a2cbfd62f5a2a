// Each storage a player can choose, read back by a reader of the test's own (the header by its
// published offsets, DXT blocks by libsquish) rather than the compiler's.
#include "compiler/TextureBuilder.h"
#include "compiler/VtfSize.h"

#include "PictureCompare.h"
#include "SyntheticPictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <squish.h>

namespace tavrix::compiler {
namespace {

// Reads four bytes at byte offset `at` in host order, with no bounds check: `at` + 4 must lie
// within the file.
std::uint32_t u32At(const std::vector<std::byte>& file, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, file.data() + at, sizeof value); // little-endian machines only
    return value;
}

std::uint16_t u16At(const std::vector<std::byte>& file, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, file.data() + at, sizeof value);
    return value;
}

// The header fields the tests check, plus the decoded first picture.
struct ReadBack {
    std::uint32_t format = 0;
    std::uint32_t flags = 0;
    Image largest; // frame 0 of mip level 0
};

// The largest level is stored last, frame after frame.
ReadBack readBack(const std::vector<std::byte>& file, int frames) {
    ReadBack read;
    // Offsets 52, 20, 16 and 18 hold the high-res format, the flags, the width and the height, the
    // same offsets VtfLayoutTest checks.
    read.format = u32At(file, 52);
    read.flags = u32At(file, 20);
    const int width = u16At(file, 16);
    const int height = u16At(file, 18);
    read.largest = Image(width, height);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (read.format == 12) { // BGRA8888
        // BGRA8888 takes 4 bytes a pixel, and the largest level of every frame ends the file, so
        // frame 0 starts pixels * 4 * frames bytes from the end: for 64 x 32 with 3 frames, 24576
        // bytes.
        const std::byte* level = file.data() + file.size() - pixels * 4 * frames;
        for (std::size_t i = 0; i < pixels; ++i) {
            // The file stores B, G, R, A; the first and third bytes are swapped back into RGBA.
            read.largest.rgba[i * 4 + 0] = std::to_integer<std::uint8_t>(level[i * 4 + 2]);
            read.largest.rgba[i * 4 + 1] = std::to_integer<std::uint8_t>(level[i * 4 + 1]);
            read.largest.rgba[i * 4 + 2] = std::to_integer<std::uint8_t>(level[i * 4 + 0]);
            read.largest.rgba[i * 4 + 3] = std::to_integer<std::uint8_t>(level[i * 4 + 3]);
        }
        return read;
    }
    // Format 13 is decoded as DXT1; any other format that is not 12 is decoded as DXT5.
    const int flags = read.format == 13 ? squish::kDxt1 : squish::kDxt5;
    // The byte count of one frame's largest level: 64 x 32 is 16 x 8 blocks, so 2048 bytes in DXT5
    // and 1024 in DXT1.
    const auto levelBytes =
        static_cast<std::size_t>(squish::GetStorageRequirements(width, height, flags));
    squish::DecompressImage(read.largest.rgba.data(), width, height,
                            file.data() + file.size() - levelBytes * frames, flags);
    return read;
}

// The 2 x 8 and 8 x 2 cases expect format 12 even for Opaque and Standard, so the storage choice
// depends on the sides as well as the name.
TEST(TextureFormat, EachStorageHasItsFormatFlagsAndPredictedSize) {
    struct Case {
        TextureFormat format;
        int width, height;
        std::uint32_t vtfFormat;
        bool eightBitAlpha;
    };
    const Case cases[] = {
        {TextureFormat::Standard, 64, 32, 15, true}, {TextureFormat::Sharp, 64, 32, 12, true},
        {TextureFormat::Opaque, 64, 32, 13, false},  {TextureFormat::Opaque, 2, 8, 12, false},
        {TextureFormat::Standard, 8, 2, 12, true},
    };
    for (const Case& c : cases) {
        // One and three frames check that the size rule and the offsets counted from the end both
        // scale with the frame count.
        for (const int frames : {1, 3}) {
            SCOPED_TRACE(std::string(textureFormatName(c.format)) + " " + std::to_string(c.width) +
                         " x " + std::to_string(c.height) + ", " + std::to_string(frames));
            std::vector<Image> pictures;
            for (int i = 0; i < frames; ++i)
                pictures.push_back(testing::noisePicture(c.width, c.height, 70u + i));
            auto file = compileTexture(std::move(pictures), c.format);
            ASSERT_TRUE(file.ok());
            EXPECT_EQ(file.value().size(),
                      vtfFileSize(c.width, c.height, static_cast<std::uint64_t>(frames), c.format));
            const ReadBack read = readBack(file.value(), frames);
            EXPECT_EQ(read.format, c.vtfFormat);
            // The 0x2000 flag must be set exactly for the storages marked eightBitAlpha, and clear
            // for Opaque.
            EXPECT_EQ((read.flags & 0x2000) != 0, c.eightBitAlpha);
            // All three bits of 0x20C must be set whatever the storage.
            EXPECT_EQ(read.flags & 0x20c, 0x20cu) << "clamped, no level of detail dropped";
        }
    }
}

// Pixel art and text stay exactly as drawn, alpha included.
TEST(TextureFormat, SharpKeepsEveryPixelExactly) {
    const Image picture = testing::photoPicture(256, 256, true);
    auto file = compileTexture({picture}, TextureFormat::Sharp);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(readBack(file.value(), 1).largest.rgba, picture.rgba);
}

// Half of DXT5's bytes, the same colours, and nothing see-through.
TEST(TextureFormat, OpaqueKeepsTheColoursAtHalfTheBytes) {
    const Image photo = testing::photoPicture(256, 256, false);
    auto opaque = compileTexture({photo}, TextureFormat::Opaque);
    auto standard = compileTexture({photo}, TextureFormat::Standard);
    ASSERT_TRUE(opaque.ok() && standard.ok());
    const Image dxt1 = readBack(opaque.value(), 1).largest;
    const Image dxt5 = readBack(standard.value(), 1).largest;
    // DXT1 colours may fall at most 0.5 dB short of DXT5's.
    EXPECT_GT(testing::colourPsnr(photo, dxt1), testing::colourPsnr(photo, dxt5) - 0.5);
    // Every fourth byte from index 3 is alpha.
    for (std::size_t i = 3; i < dxt1.rgba.size(); i += 4)
        ASSERT_EQ(dxt1.rgba[i], 255);
    // Opaque * 10 < Standard * 6 holds only when the Opaque file is under 60% of the Standard
    // file's size.
    EXPECT_LT(opaque.value().size() * 10, standard.value().size() * 6);
}

TEST(TextureFormat, NamesReadBackAndOthersAreRefused) {
    for (const TextureFormat format :
         {TextureFormat::Standard, TextureFormat::Sharp, TextureFormat::Opaque})
        EXPECT_EQ(textureFormatNamed(textureFormatName(format)), format);
    // Only the names textureFormatName gives are accepted; a raw DXT name and the empty string
    // give an empty result.
    EXPECT_FALSE(textureFormatNamed("DXT5"));
    EXPECT_FALSE(textureFormatNamed(""));
}

} // namespace
} // namespace tavrix::compiler
