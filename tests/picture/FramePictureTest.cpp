#include "picture/FramePicture.h"

#include "FreeImageFiles.h"
#include "PictureMaking.h"
#include "SprayTree.h"
#include "TempDir.h"
#include "compiler/TargaLoader.h"
#include "picture/ScaledFrame.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

namespace tavrix::picture {
namespace {

using Bitmap = decoder::FreeImageBitmap;

// Targa pictures are read by our own decoder; the picture must come out as the image library
// showed it, corner for corner, and a cut file must be refused.
TEST(FramePicture, TargaPicturesLoadAsTheyLookAndBrokenOnesAreRefused) {
    const testing::TempDir dir;
    const std::string png = dir.file("source.png");
    testing::writePicture(png, 7, 5);
    const auto source = loadFrameImage(png);
    ASSERT_TRUE(source.ok()) << source.failure().line();
    const Bitmap wide(FreeImage_ConvertTo32Bits(testing::toBitmap(source.value().image).get()));
    for (const int flags : {TARGA_DEFAULT, TARGA_SAVE_RLE}) {
        const std::string tga = dir.file("picture" + std::to_string(flags) + ".tga");
        ASSERT_TRUE(FreeImage_Save(FIF_TARGA, wide.get(), tga.c_str(), flags));
        const auto loaded = loadFrameImage(tga);
        ASSERT_TRUE(loaded.ok()) << loaded.failure().line();
        ASSERT_EQ(loaded.value().width, 7);
        ASSERT_EQ(loaded.value().height, 5);
        const Bitmap ours(FreeImage_ConvertTo32Bits(testing::toBitmap(loaded.value().image).get()));
        for (int y = 0; y < 5; ++y) {
            const BYTE* expected = FreeImage_GetScanLine(wide.get(), y);
            const BYTE* actual = FreeImage_GetScanLine(ours.get(), y);
            for (int i = 0; i < 7 * 4; ++i)
                ASSERT_EQ(actual[i], expected[i]) << "row " << y << " byte " << i;
        }
    }
    const std::string bytes = testing::readFile(dir.file("picture0.tga"));
    testing::writeFile(dir.file("cut.tga"), bytes.substr(0, 18 + 20));
    const auto cut = loadFrameImage(dir.file("cut.tga"));
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.failure().line(), dir.file("cut.tga") + ": the Targa picture is truncated");
}

// A preview plays what the compiler gets: the same scaled pixels, alpha included.
TEST(FramePicture, TheScaledFrameIsTheFrameTheCompilerGets) {
    const testing::TempDir dir;
    const std::string png = dir.file("seethrough.png");
    const Bitmap source(FreeImage_Allocate(5, 3, 32));
    for (unsigned y = 0; y < 3; ++y) {
        BYTE* row = FreeImage_GetScanLine(source.get(), static_cast<int>(y));
        for (unsigned x = 0; x < 5; ++x) {
            row[4 * x + FI_RGBA_RED] = static_cast<BYTE>(50 * x);
            row[4 * x + FI_RGBA_GREEN] = static_cast<BYTE>(100 * y);
            row[4 * x + FI_RGBA_BLUE] = 77;
            row[4 * x + FI_RGBA_ALPHA] = static_cast<BYTE>(x == 0 ? 0 : 60 * x);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, source.get(), png.c_str(), 0));

    const auto preview = loadScaledFrame(png, 16, 8);
    ASSERT_TRUE(preview.ok()) << preview.failure().line();
    const auto image = loadFrameImage(png);
    ASSERT_TRUE(image.ok());
    ASSERT_FALSE(writeFrameTarga(image.value(), 16, 8, dir.file("frame.tga")).failed());
    const std::string targa = testing::readFile(dir.file("frame.tga"));
    const platform::Bytes bytes(reinterpret_cast<const std::byte*>(targa.data()), targa.size());
    const auto decoded = compiler::decodeTarga(bytes, "frame.tga");
    ASSERT_TRUE(decoded.ok()) << decoded.failure().line();
    const compiler::Image* frame = &decoded.value();
    ASSERT_EQ(preview.value().width, 16);
    ASSERT_EQ(preview.value().height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint8_t* rgba = frame->pixel(x, y);
            const std::uint32_t argb = std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 |
                                       std::uint32_t{rgba[1]} << 8 | rgba[2];
            ASSERT_EQ(preview.value().pixels[static_cast<std::size_t>(y * 16 + x)], argb)
                << x << ", " << y;
        }
    }
    EXPECT_FALSE(loadScaledFrame(dir.file("missing.png"), 16, 16).ok());
}

// libjpeg decodes at an eighth, a quarter or a half of the size; a photo is decoded at the
// smallest of those that still has the pixels needed in both directions, before libjpeg rounds
// its sides up.
TEST(FramePicture, LargePicturesAreDecodedNoSmallerThanNeeded) {
    const testing::TempDir dir;
    const std::string photo = dir.file("photo.jpg");
    testing::writePicture(photo, 1000, 601);
    const std::string turned = dir.file("turned.jpg");
    testing::writeFile(turned, testing::withExifOrientation(testing::readFile(photo), 6));
    const std::string drawing = dir.file("drawing.png");
    testing::writePicture(drawing, 1000, 601);
    const struct {
        const std::string& file;
        NeededSize needed;
        std::int32_t width;
        std::int32_t height;
    } cases[] = {
        {photo, {0, 0}, 1000, 601},   // the whole picture
        {photo, {125, 75}, 125, 76},  // an eighth: 125 x 75.1
        {photo, {126, 10}, 250, 151}, // an eighth is a pixel too narrow
        {photo, {10, 76}, 250, 151},  // and too low
        {photo, {500, 300}, 500, 301},
        {photo, {500, 301}, 1000, 601},
        {photo, {501, 1}, 1000, 601},
        {photo, {4096, 4096}, 1000, 601},
        {turned, {75, 125}, 76, 125}, // upright: 601 x 1000
        {turned, {76, 10}, 151, 250},
        // Other formats are halved by the decoder while both sides keep the larger need.
        {drawing, {100, 60}, 250, 150},
        {drawing, {10, 300}, 500, 300},
        {drawing, {0, 0}, 1000, 601},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.needed.width) + " x " + std::to_string(c.needed.height));
        const auto image = loadFrameImage(c.file, c.needed);
        ASSERT_TRUE(image.ok()) << image.failure().line();
        EXPECT_EQ(image.value().width, c.width);
        EXPECT_EQ(image.value().height, c.height);
    }
}

// BMP files FreeImage refuses go to the fallback decoder only through its header check.
TEST(FramePicture, ABrokenNewerBmpIsRefusedNamingIt) {
    const testing::TempDir dir;
    const std::string whole = dir.file("whole.bmp");
    testing::writeQuartersBmp(whole, 124, 32, 16, 16);
    const std::string bytes = testing::readFile(whole);
    const std::string cut = dir.file("cut.bmp");
    testing::writeFile(cut, bytes.substr(0, bytes.size() - 10));
    const auto image = loadFrameImage(cut);
    ASSERT_FALSE(image.ok());
    EXPECT_EQ(image.failure().line(), cut + ": the BMP picture is truncated");
    EXPECT_TRUE(loadFrameImage(whole).ok());
}

} // namespace
} // namespace tavrix::picture
