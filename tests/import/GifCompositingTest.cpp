// Optimised GIFs: every frame file must show what a viewer shows at that frame. The reference
// viewer below plays the pictures the test put in as the GIF89a format document words it, without
// decoding anything and without any rule of its own about which frames can be copied as they are.
#include "import/GifFramePlayer.h"
#include "import/ImportFlow.h"

#include "GifBuilder.h"
#include "GifImportFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <set>

namespace tavrix::import {
namespace {

using testing::GifBuilder;

struct Frame {
    Frame(GifBuilder::Picture picture, int disposal = 1,
          std::optional<std::uint8_t> transparent = std::nullopt)
        : picture(std::move(picture)), disposal(disposal), transparent(transparent) {}

    GifBuilder::Picture picture;
    int disposal;
    std::optional<std::uint8_t> transparent;
};

struct Animation {
    const char* name;
    std::uint16_t width;
    std::uint16_t height;
    int globalColours;
    std::vector<Frame> frames;
};

// A pixel of the logical screen: 0xRRGGBB, or nothing where no image has left a colour
// (transparent).
using Screen = std::vector<std::optional<std::uint32_t>>;

// What a viewer shows after each frame is drawn. In the words of GIF89a:
// - the logical screen is the area the images are drawn into, each at its own position; what
//   lies beyond the logical screen is not shown;
// - a pixel of the transparency index leaves "the corresponding pixel of the display device
//   ... not modified";
// - after the frame is shown, its disposal method acts on "the area used by the graphic":
//   0 "No disposal specified. The decoder is not required to take any action."
//   1 "Do not dispose. The graphic is to be left in place."
//   2 "Restore to background color." Browsers, and Tavrix, restore to transparent.
//   3 "Restore to previous. The decoder is required to restore the area overwritten by the
//      graphic with what was there prior to rendering the graphic."
// Before the first frame nothing is shown.
std::vector<Screen> viewerScreens(const Animation& animation) {
    const std::size_t width = animation.width;
    const std::size_t height = animation.height;
    Screen screen(width * height);
    std::vector<Screen> shown;
    for (const Frame& frame : animation.frames) {
        const GifBuilder::Picture& p = frame.picture;
        // The area used by the graphic, within the logical screen.
        std::vector<std::size_t> area;
        for (std::size_t y = p.top; y < std::min<std::size_t>(p.top + p.height, height); ++y)
            for (std::size_t x = p.left; x < std::min<std::size_t>(p.left + p.width, width); ++x)
                area.push_back(y * width + x);
        const Screen prior = screen;
        for (const std::size_t at : area) {
            const std::size_t x = at % width - p.left;
            const std::size_t y = at / width - p.top;
            const std::uint8_t index = p.pixels[y * p.width + x];
            if (index != frame.transparent)
                screen[at] = GifBuilder::tableColour(index, p.localColours > 0 ? p.shade : 0);
        }
        shown.push_back(screen);
        for (const std::size_t at : area) {
            if (frame.disposal == 2)
                screen[at].reset();
            else if (frame.disposal == 3)
                screen[at] = prior[at];
        }
    }
    return shown;
}

// The picture of a GIF file as FreeImage loads it, in the same form.
Screen loadScreen(const std::string& path) {
    FIBITMAP* loaded = FreeImage_Load(FIF_GIF, path.c_str(), 0);
    if (!loaded)
        return {};
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(loaded);
    const unsigned width = FreeImage_GetWidth(rgba);
    const unsigned height = FreeImage_GetHeight(rgba);
    Screen screen;
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(rgba, static_cast<int>(height - 1 - y));
        for (unsigned x = 0; x < width; ++x) {
            const BYTE* p = row + 4 * x;
            if (p[FI_RGBA_ALPHA] == 0)
                screen.push_back(std::nullopt);
            else
                screen.push_back(std::uint32_t{p[FI_RGBA_RED]} << 16 |
                                 std::uint32_t{p[FI_RGBA_GREEN]} << 8 | p[FI_RGBA_BLUE]);
        }
    }
    FreeImage_Unload(rgba);
    FreeImage_Unload(loaded);
    return screen;
}

// Frame k shows for 10 + k hundredths of a second.
std::uint16_t delayOf(std::size_t frame) {
    return static_cast<std::uint16_t>(10 + frame);
}

// After the looping extension every frame has a graphic control extension and an image, so
// frame k is blocks 2k + 1 and 2k + 2.
GifBuilder build(const Animation& animation) {
    GifBuilder gif(animation.globalColours, "89a", animation.width, animation.height);
    gif.application();
    for (std::size_t k = 0; k < animation.frames.size(); ++k) {
        const Frame& frame = animation.frames[k];
        gif.graphicControl(delayOf(k), frame.disposal, frame.transparent).image(frame.picture);
    }
    gif.trailer();
    return gif;
}

GifBuilder::Picture pattern(std::uint16_t left, std::uint16_t top, std::uint16_t width,
                            std::uint16_t height, int colours, int seed) {
    GifBuilder::Picture picture{left, top, width, height, {}, 0, 0, false};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(static_cast<std::uint8_t>((x * 3 + y * 5 + seed) % colours));
    return picture;
}

GifBuilder::Picture local(GifBuilder::Picture picture, int colours, int shade) {
    picture.localColours = colours;
    picture.shade = shade;
    return picture;
}

GifBuilder::Picture interlaced(GifBuilder::Picture picture) {
    picture.interlaced = true;
    return picture;
}

const Animation kAnimations[] = {
    {"patches at offsets",
     8,
     6,
     8,
     {{pattern(0, 0, 8, 6, 8, 0)},
      {pattern(4, 3, 3, 2, 8, 1)},
      {pattern(1, 1, 2, 2, 8, 2)},
      {pattern(6, 4, 4, 4, 8, 3)}}}, // reaches past the screen's corner
    {"transparency over a kept frame",
     8,
     6,
     8,
     {{pattern(0, 0, 8, 6, 8, 0)},
      {pattern(0, 0, 8, 6, 4, 1), 1, 0},
      {pattern(2, 1, 5, 4, 4, 2), 1, 3}}},
    {"transparency on the empty screen",
     6,
     6,
     4,
     {{pattern(0, 0, 6, 6, 4, 0), 1, 2}, {pattern(0, 0, 6, 6, 4, 1), 0, 1}}},
    {"restore to background",
     8,
     6,
     8,
     {{pattern(0, 0, 8, 6, 8, 0)},
      {pattern(1, 1, 4, 3, 8, 5), 2},
      {pattern(5, 0, 3, 3, 8, 6), 2},
      {pattern(0, 0, 8, 6, 8, 1), 1, 7}}},
    {"restore to background clears the whole screen",
     6,
     4,
     4,
     {{pattern(0, 0, 6, 4, 4, 0), 2},
      {pattern(0, 0, 6, 4, 4, 1), 1, 0},
      {pattern(2, 2, 2, 2, 4, 2)}}},
    {"restore to background after composited frames",
     6,
     4,
     4,
     {{pattern(0, 0, 6, 4, 4, 0)},
      {pattern(1, 1, 3, 2, 4, 1)},
      {pattern(0, 0, 6, 4, 4, 2), 2},
      {pattern(0, 0, 6, 4, 4, 3), 1, 0},
      {pattern(4, 0, 2, 2, 4, 1)}}},
    {"restore to background of a transparent frame",
     6,
     4,
     4,
     {{pattern(0, 0, 6, 4, 4, 0)},
      {pattern(0, 0, 6, 4, 4, 1), 2, 0},
      {pattern(0, 0, 6, 4, 4, 2), 1, 3},
      {pattern(1, 1, 2, 2, 4, 3)}}},
    {"restore to previous",
     8,
     6,
     8,
     {{pattern(0, 0, 8, 6, 8, 0)},
      {pattern(1, 1, 4, 3, 8, 5), 3},
      {pattern(3, 2, 3, 3, 8, 6), 3, 6},
      {pattern(0, 4, 8, 2, 8, 7)}}},
    {"restore to previous from the first frame",
     6,
     5,
     4,
     {{pattern(1, 1, 3, 3, 4, 0), 3}, {pattern(2, 0, 3, 3, 4, 1)}, {pattern(0, 0, 2, 2, 4, 2)}}},
    {"restore to previous of a whole frame",
     6,
     5,
     4,
     {{pattern(0, 0, 6, 5, 4, 0)},
      {pattern(0, 0, 6, 5, 4, 1), 3},
      {pattern(0, 0, 6, 5, 4, 2), 1, 2},
      {pattern(2, 1, 3, 3, 4, 3)}}},
    {"unspecified disposal keeps the frame",
     6,
     5,
     4,
     {{pattern(0, 0, 6, 5, 4, 0), 0}, {pattern(2, 1, 3, 3, 4, 1), 0}, {pattern(0, 0, 2, 2, 4, 2)}}},
    {"a local colour table per frame",
     8,
     6,
     0,
     {{local(pattern(0, 0, 8, 6, 16, 0), 16, 1)},
      {local(pattern(2, 2, 4, 3, 32, 1), 32, 40), 1, 4},
      {local(pattern(0, 0, 3, 6, 4, 2), 4, 90)}}},
    {"interlaced frames",
     10,
     19,
     16,
     {{interlaced(pattern(0, 0, 10, 19, 16, 0))},
      {interlaced(pattern(2, 1, 5, 17, 16, 4)), 1, 2},
      {pattern(0, 9, 10, 3, 16, 9)}}},
    {"a whole frame among optimised ones",
     8,
     6,
     8,
     {{pattern(0, 0, 8, 6, 8, 0)},
      {pattern(1, 1, 3, 3, 8, 1)},
      {pattern(0, 0, 8, 6, 8, 2)},
      {pattern(4, 2, 3, 3, 8, 3), 1, 4}}},
    {"whole frames, then a transparent one over the last",
     6,
     4,
     8,
     {{pattern(0, 0, 6, 4, 8, 0)},
      {pattern(0, 0, 6, 4, 8, 1), 0},
      {pattern(0, 0, 6, 4, 8, 2)},
      {pattern(0, 0, 6, 4, 8, 3), 1, 5},
      {pattern(3, 1, 3, 3, 8, 4), 1, 6}}},
};

using GifCompositing = testing::GifImportFixture;

TEST_F(GifCompositing, EveryFrameFileShowsWhatAViewerShows) {
    for (const Animation& animation : kAnimations) {
        SCOPED_TRACE(animation.name);
        const GifBuilder gif = build(animation);
        const std::vector<Screen> expected = viewerScreens(animation);
        const GifImport result = import(gif.bytes(), animation.name);
        EXPECT_FALSE(result.failure.failed());
        ASSERT_EQ(result.writtenPaths.size(), expected.size());
        ASSERT_EQ(result.frameDelays.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const std::string& path = result.writtenPaths[k];
            const Frame& frame = animation.frames[k];
            EXPECT_EQ(loadScreen(path), expected[k]) << "frame " << k;
            EXPECT_EQ(result.frameDelays[k], delayOf(k)) << "frame " << k;
            // A picture over the whole screen without a transparent colour hides everything
            // before it: its own bytes are the frame.
            const bool opaqueWhole =
                !frame.transparent && frame.picture.left == 0 && frame.picture.top == 0 &&
                frame.picture.width == animation.width && frame.picture.height == animation.height;
            if (opaqueWhole) {
                EXPECT_EQ(contents(path), gif.frameFile(2 * k + 1, 2 * k + 2)) << "frame " << k;
            }
            // A frame written anew has exactly the colours shown (and the transparent one),
            // rounded up to a power of two as the format asks.
            if (contents(path) != gif.frameFile(2 * k + 1, 2 * k + 2)) {
                const std::set<std::optional<std::uint32_t>> used(expected[k].begin(),
                                                                  expected[k].end());
                unsigned table = 2;
                while (table < used.size())
                    table *= 2;
                EXPECT_EQ(2u << (contents(path).at(10) & 7), table) << "frame " << k;
            }
        }
    }
}

// Two tables of 256 colours give pictures of more: they keep the best 256, close to the truth.
TEST_F(GifCompositing, FramesOfMoreThan256ColoursKeepTheNearestColours) {
    // 400 pixels of 400 colours: the first frame's 256 colours over the whole screen, then
    // 200 of another table over the lower half.
    GifBuilder::Picture first{0, 0, 20, 20, {}, 256, 0, false};
    GifBuilder::Picture second{0, 10, 20, 10, {}, 256, 1, false};
    for (int i = 0; i < 400; ++i)
        first.pixels.push_back(static_cast<std::uint8_t>(i % 256));
    for (int i = 0; i < 200; ++i)
        second.pixels.push_back(static_cast<std::uint8_t>((i + 100) % 256));
    const Animation animation{"many colours", 20, 20, 0, {{first}, {second}}};
    const std::vector<Screen> expected = viewerScreens(animation);
    const GifImport result = import(build(animation).bytes(), animation.name);
    ASSERT_EQ(result.writtenPaths.size(), 2u);
    const Screen shown = loadScreen(result.writtenPaths[1]);
    ASSERT_EQ(shown.size(), expected[1].size());
    EXPECT_EQ(contents(result.writtenPaths[1]).at(10) & 7, 7);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_TRUE(shown[i]);
        for (int shift : {0, 8, 16}) {
            const int got = static_cast<int>((*shown[i] >> shift) & 0xFF);
            const int want = static_cast<int>((*expected[1][i] >> shift) & 0xFF);
            EXPECT_LE(std::abs(got - want), 8) << "pixel " << i;
        }
    }
}

std::vector<PlayedFrame> playAll(const GifBuilder& gif, GifFramePlayer::Encoding encoding) {
    GifFramePlayer player(encoding);
    const auto bytes = std::as_bytes(std::span(gif.bytes()));
    EXPECT_GT(player.load(bytes).value(), 1);
    std::vector<PlayedFrame> played;
    EXPECT_FALSE(player
                     .play([&](PlayedFrame&& frame) {
                         played.push_back(std::move(frame));
                         return platform::Outcome();
                     })
                     .failed());
    return played;
}

TEST_F(GifCompositing, OtherThreadsWriteTheSameFilesInTheSameOrder) {
    // Frames of many colours beside small ones, so that encoding times differ.
    Animation large{"large", 64, 48, 0, {{local(pattern(0, 0, 64, 48, 256, 0), 256, 0)}}};
    for (int k = 1; k < 12; ++k)
        large.frames.push_back({local(pattern(static_cast<std::uint16_t>(k * 3), 5,
                                              static_cast<std::uint16_t>(64 - k * 4), 30, 256, k),
                                      256, k * 11),
                                k % 2 == 0 ? 1 : 3, std::uint8_t(k)});
    std::vector<const Animation*> animations{&large};
    for (const Animation& animation : kAnimations)
        animations.push_back(&animation);
    for (const Animation* animation : animations) {
        SCOPED_TRACE(animation->name);
        const GifBuilder gif = build(*animation);
        const auto alone = playAll(gif, GifFramePlayer::Encoding::SameThread);
        const auto beside = playAll(gif, GifFramePlayer::Encoding::OtherThreads);
        ASSERT_EQ(alone.size(), animation->frames.size());
        ASSERT_EQ(beside.size(), alone.size());
        for (std::size_t k = 0; k < alone.size(); ++k) {
            EXPECT_EQ(beside[k].number, static_cast<int>(k));
            EXPECT_EQ(beside[k].delay, alone[k].delay);
            EXPECT_EQ(beside[k].file, alone[k].file) << "frame " << k;
        }
    }
}

// A failure of whoever takes the frames stops the play at once, on either thread.
TEST_F(GifCompositing, AFailureToTakeAFrameStopsThePlay) {
    const GifBuilder gif = build(kAnimations[0]);
    for (const auto encoding :
         {GifFramePlayer::Encoding::SameThread, GifFramePlayer::Encoding::OtherThreads}) {
        GifFramePlayer player(encoding);
        ASSERT_EQ(player.load(std::as_bytes(std::span(gif.bytes()))).value(), 4);
        std::vector<int> taken;
        const platform::Outcome failed = player.play([&](PlayedFrame&& frame) -> platform::Outcome {
            taken.push_back(frame.number);
            if (frame.number == 1)
                return platform::Failure{"frame1", "full disk", 28};
            return {};
        });
        ASSERT_TRUE(failed.failed());
        EXPECT_EQ(failed->file, "frame1");
        EXPECT_EQ(taken, (std::vector<int>{0, 1}));
    }
}

} // namespace
} // namespace tavrix::import
