/*
 * Round-trips a 7 x 5 PNG through FreeImage's Targa writer, once uncompressed and once run-length
 * encoded, compares loadFrameImage's pixels with FreeImage's own, then checks how a truncated file
 * is refused.
 */
#include "build/FramePicture.h"

#include "SprayTree.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

namespace tavrix::build {
namespace {

// Targa pictures are read by our own decoder; the picture must come out as the image library
// showed it, corner for corner, and a cut file must be refused.
TEST(FramePicture, TargaPicturesLoadAsTheyLookAndBrokenOnesAreRefused) {
    const testing::TempDir dir;
    const std::string png = dir.file("source.png");
    testing::writePicture(png, 7, 5);
    const auto source = loadFrameImage(png);
    ASSERT_TRUE(source.ok()) << source.failure().line();
    // Both sides go through FreeImage_ConvertTo32Bits, so each row is 7 x 4 = 28 bytes whatever
    // bit depth either loader chose, and the rows can be compared byte for byte.
    const Bitmap wide(FreeImage_ConvertTo32Bits(source.value().bitmap.get()));
    for (const int flags : {TARGA_DEFAULT, TARGA_SAVE_RLE}) {
        const std::string tga = dir.file("picture" + std::to_string(flags) + ".tga");
        ASSERT_TRUE(FreeImage_Save(FIF_TARGA, wide.get(), tga.c_str(), flags));
        const auto loaded = loadFrameImage(tga);
        ASSERT_TRUE(loaded.ok()) << loaded.failure().line();
        ASSERT_EQ(loaded.value().width, 7);
        ASSERT_EQ(loaded.value().height, 5);
        const Bitmap ours(FreeImage_ConvertTo32Bits(loaded.value().bitmap.get()));
        for (int y = 0; y < 5; ++y) {
            const BYTE* expected = FreeImage_GetScanLine(wide.get(), y);
            const BYTE* actual = FreeImage_GetScanLine(ours.get(), y);
            for (int i = 0; i < 7 * 4; ++i)
                ASSERT_EQ(actual[i], expected[i]) << "row " << y << " byte " << i;
        }
    }
    const std::string bytes = testing::readFile(dir.file("picture0.tga"));
    // Keeps the 18-byte Targa header and only 20 bytes of pixels from the file saved with flags 0,
    // far short of the 140 bytes an uncompressed 7 x 5 picture at 32 bits needs.
    testing::writeFile(dir.file("cut.tga"), bytes.substr(0, 18 + 20));
    const auto cut = loadFrameImage(dir.file("cut.tga"));
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.failure().line(), dir.file("cut.tga") + ": the Targa picture is truncated");
}

} // namespace
} // namespace tavrix::build
