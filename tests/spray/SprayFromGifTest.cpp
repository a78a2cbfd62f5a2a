/*
 * Checks that an optimised animated GIF, whose second frame stores only a changed 4 x 4 patch,
 * becomes an animated spray whose frames are whole pictures. The test builds the GIF bytes in
 * memory and writes them into the pictures folder. It imports them into the program directory and
 * passes the frame files the import wrote to the animated build. It then reads the installed VTF's
 * header and decodes its second frame, comparing pixels with the builder's colour table.
 */
#include "SprayBuildFixture.h"

#include "GifBuilder.h"
#include "compiler/VtfReader.h"
#include "import/ImportFlow.h"
#include "platform/FileReading.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavrix::spray {
namespace {

class SprayFromGif : public SprayBuildFixture {};

// Colour `index` of the builder's global table, as the spray should show it.
void expectColour(const compiler::Image& frame, int x, int y, int index, const char* what) {
    const std::uint32_t rgb = testing::GifBuilder::tableColour(index, 0);
    const std::uint8_t* pixel = frame.pixel(x, y);
    // The colour comes packed as 0xRRGGBB, so red is bits 16 to 23 and blue the lowest byte; each
    // channel may be off by up to 24, and alpha must be fully opaque.
    const int expected[] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixel[channel], expected[channel], 24) << what << " channel " << channel;
    EXPECT_EQ(pixel[3], 255) << what;
}

// An optimised GIF stores only the patch that changed; the spray's second frame must still show
// the whole picture, not the patch stretched over the frame.
TEST_F(SprayFromGif, AnOptimisedGifGivesAnAnimationOfWholeFrames) {
    testing::GifBuilder gif(4, "89a", 16, 16);
    gif.graphicControl(10, 1, std::nullopt).image(16, 16, std::uint8_t{1});
    testing::GifBuilder::Picture patch;
    patch.left = 4;
    patch.top = 4;
    patch.width = 4;
    patch.height = 4;
    // The patch at (4, 4) covers pixels 4 to 7 in both directions, so (5, 5) must show colour 2
    // while the corners (0, 0) and (15, 15) keep colour 1 from the first frame.
    patch.pixels.assign(16, 2);
    gif.graphicControl(10, 1, std::uint8_t{0}).image(patch).trailer();
    const fs::path chosen = pictures / "wave.gif";
    fs::create_directories(pictures);
    testing::writeFile(chosen, std::string(gif.bytes().begin(), gif.bytes().end()));

    import::ImportCounter counter;
    const import::GifImport imported =
        import::importAnimatedGif(chosen.string(), program.string(), counter);
    ASSERT_FALSE(imported.failure.failed()) << imported.failure->line();
    ASSERT_EQ(imported.writtenPaths.size(), 2u);

    const BuildReport report = animated(imported.writtenPaths, 16);
    ASSERT_EQ(report.installed, std::vector<std::string>{spray("wave_i1f000_ani.vtf")});
    const auto bytes = platform::readWholeFile(report.installed.front());
    ASSERT_TRUE(bytes.ok()) << bytes.failure().line();
    const auto header = compiler::readVtfHeader(bytes.value());
    ASSERT_TRUE(header.ok()) << header.failure().line();
    ASSERT_EQ(header.value().frames, 2);
    // Frame index 1 is the second frame, the one the patch was drawn on.
    const auto second = compiler::decodeVtfFrame(bytes.value(), header.value(), 0, 1);
    ASSERT_TRUE(second.ok()) << second.failure().line();
    expectColour(second.value(), 0, 0, 1, "the first frame showing around the patch");
    expectColour(second.value(), 15, 15, 1, "the first frame showing around the patch");
    expectColour(second.value(), 5, 5, 2, "the patch in its place");
}

} // namespace
} // namespace tavrix::spray
