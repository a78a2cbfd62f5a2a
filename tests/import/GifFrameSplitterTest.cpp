/*
 * Tests importAnimatedGif, which splits a GIF into one frame file per frame under convt/imports,
 * named from the source title, the import number and the frame number. Inputs come from
 * GifBuilder, so each expected frame file is a frameFile of known block indices. The GifSplit
 * fixture writes each input into a temporary program directory and shares one ImportCounter across
 * the imports of a test. The later tests composite optimised animations with coalesce, then
 * compare what FreeImage decodes from each frame file, and the size of its colour table, with the
 * expected screen.
 */
#include "import/GifFrameSplitter.h"
#include "import/ImportFlow.h"

#include "GifBuilder.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tavrix::import {
namespace {

using testing::GifBuilder;
using Bytes = std::vector<std::uint8_t>;
using Paths = std::vector<std::string>;
namespace fs = std::filesystem;

class GifSplit : public ::testing::Test {
protected:
    // Every test needs the imports folder to exist beforehand; ReportsAFrameThatCannotBeWritten
    // moves it away on purpose.
    GifSplit() { fs::create_directories(dir.file("convt/imports")); }

    // Imports the bytes as the file "<title>.gif" of the program directory.
    GifImport import(const Bytes& gif, const std::string& title = "dance") {
        // The title names both the source file and the frame files, so imports with distinct
        // titles never share names.
        const std::string chosen = dir.file(title + ".gif");
        testing::writeFile(chosen, gif);
        return importAnimatedGif(chosen, dir.str(), counter);
    }

    // Keeps only the paths and drops the failure, for tests that check frame contents.
    Paths split(const Bytes& gif, const std::string& title = "dance") {
        return import(gif, title).writtenPaths;
    }

    std::string imports(const std::string& name) const { return dir.file("convt/imports/" + name); }

    // Reads the whole file as text and turns each char into a byte.
    static Bytes contents(const std::string& path) {
        const std::string text = testing::readFile(path);
        return Bytes(text.begin(), text.end());
    }

    // Counts every entry of the imports folder, so stray or temporary files show up in the total.
    std::size_t filesInImports() const {
        const fs::directory_iterator it(dir.file("convt/imports"));
        return static_cast<std::size_t>(std::distance(it, fs::directory_iterator()));
    }

    testing::TempDir dir;
    // Shared by every import of a test; the tests read it back to see which import numbers were
    // taken.
    ImportCounter counter;
};

TEST_F(GifSplit, WritesEachFrameAsAGifThatFreeImageShows) {
    GifBuilder gif(4);
    gif.application()                // 0: not copied
        .graphicControl(5)           // 1
        .image(8, 8, 1)              // 2
        .graphicControl(7)           // 3
        .comment("inside the frame") // 4
        .image(8, 8, 9, 16)          // 5: with a local table
        .trailer();
    const GifImport result = import(gif.bytes());
    const Paths& paths = result.writtenPaths;
    // The counter's first import number is 1, so both frames carry i1, and f000 and f001 number
    // the frames.
    ASSERT_EQ(paths, (Paths{imports("dance_i1f000.gif"), imports("dance_i1f001.gif")}));
    EXPECT_FALSE(result.failure);
    EXPECT_EQ(counter.value(), 1);
    // Frame 0 starts at the graphic control, block 1, and leaves out the looping extension at
    // block 0. Frame 1 keeps the comment between its control and its image.
    EXPECT_EQ(contents(paths[0]), gif.frameFile(1, 2));
    EXPECT_EQ(contents(paths[1]), gif.frameFile(3, 5));

    // tableColour(i, 0) has red equal to i in both the global and the 16-entry local table, so the
    // decoded palette's red must equal the index: 1 from the global table, 9 from the local one.
    const BYTE shown[] = {1, 9};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        FIBITMAP* frame = FreeImage_Load(FIF_GIF, paths[i].c_str(), 0);
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(FreeImage_GetWidth(frame), 8u) << i;
        BYTE index = 0;
        EXPECT_TRUE(FreeImage_GetPixelIndex(frame, 0, 0, &index));
        EXPECT_EQ(index, shown[i]) << i;
        EXPECT_EQ(FreeImage_GetPalette(frame)[index].rgbRed, shown[i]) << i;
        FreeImage_Unload(frame);
    }
}

// Which blocks each frame file holds, as pairs of first and last block index. Every picture
// covers the 2 x 2 screen, so each frame stands alone and keeps its bytes.
struct WalkCase {
    const char* name;
    std::function<void(GifBuilder&)> build;
    std::vector<std::pair<std::size_t, std::size_t>> frames;
};

TEST_F(GifSplit, FramesSpanTheirGraphicControlExtensionsAndPictureBlocks) {
    // Blocks are numbered from 0 in call order; raw bytes and the trailer are not blocks. In the
    // third case the control, comment, looping extension, second control and image are blocks 0 to
    // 4, and together they form one frame.
    const WalkCase cases[] = {
        {"images without graphic control",
         [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2).trailer(); },
         {{0, 0}, {1, 1}}},
        {"extensions before a frame are left out",
         [](GifBuilder& g) {
             g.comment("a").image(2, 2, 1).application().image(2, 2, 2).trailer();
         },
         {{1, 1}, {3, 3}}},
        {"extensions after a graphic control belong to the frame",
         [](GifBuilder& g) {
             g.graphicControl().comment("c").application().graphicControl().image(2, 2, 1);
             g.image(2, 2, 2).trailer();
         },
         {{0, 4}, {5, 5}}},
        {"plain text is a frame, with or without graphic control",
         [](GifBuilder& g) {
             // The first plain text takes the preceding graphic control (blocks 0 and 1); the
             // second plain text and the image each stand alone.
             g.graphicControl().plainText("hi").plainText("there").image(2, 2, 1).trailer();
         },
         {{0, 1}, {2, 2}, {3, 3}}},
        {"graphic control before the trailer ends the walk",
         [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2).graphicControl().trailer(); },
         {{0, 0}, {1, 1}}},
        {"an unknown extension ends the walk",
         [](GifBuilder& g) {
             // The unknown label 0x99 is raw bytes, not a block, so the image after it is block 2
             // but never becomes a frame.
             g.image(2, 2, 1).image(2, 2, 2).raw({0x21, 0x99, 1, 0, 0}).image(2, 2, 3).trailer();
         },
         {{0, 0}, {1, 1}}},
        {"a stray byte ends the walk",
         [](GifBuilder& g) { g.image(2, 2, 1).graphicControl().image(2, 2, 2).raw({0}); },
         {{0, 0}, {1, 2}}},
        {"no trailer", [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2); }, {{0, 0}, {1, 1}}},
    };
    for (const WalkCase& c : cases) {
        // A 2 x 2 screen matches every 2 x 2 picture, so each frame covers the screen and is
        // copied byte for byte.
        GifBuilder gif(4, "89a", 2, 2);
        c.build(gif);
        // The case name is the title, which gives each case its own frame names.
        const auto paths = split(gif.bytes(), c.name);
        ASSERT_EQ(paths.size(), c.frames.size()) << c.name;
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(contents(paths[i]), gif.frameFile(c.frames[i].first, c.frames[i].second))
                << c.name << " frame " << i;
    }
}

TEST_F(GifSplit, WalksAnyVersionAndFilesWithoutAGlobalTable) {
    // No global table, a 256-colour one under 87a, and a 2-colour one under an unknown version.
    // Each image carries its own 4-colour table.
    for (const auto& [colours, version] :
         {std::pair{0, "89a"}, std::pair{256, "87a"}, std::pair{2, "90z"}}) {
        GifBuilder gif(colours, version, 2, 2);
        gif.image(2, 2, 1, 4).image(2, 2, 1, 4).trailer();
        const auto paths = split(gif.bytes(), version);
        ASSERT_EQ(paths.size(), 2u) << version;
        // Without graphic controls the images are blocks 0 and 1, so the second frame is block 1
        // alone.
        EXPECT_EQ(contents(paths[1]), gif.frameFile(1, 1)) << version;
    }
}

TEST_F(GifSplit, TruncatedFramesEndTheWalkWithoutReadingPastTheData) {
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).graphicControl().image(2, 2, 2).image(40, 40, 3).trailer();
    // Block 3 is the 40 x 40 image; its 1600 pixels need far more than 255 bytes of codes, so
    // several sub-blocks follow its descriptor.
    const std::size_t third = gif.blocks()[3].begin;
    // Cut inside the third image's descriptor, its sub-block chain and before its terminator.
    for (std::size_t length : {third + 5, third + 40, gif.blocks()[3].end - 1}) {
        // third + 5 falls in the 10-byte image descriptor, third + 40 in the first sub-block after
        // the code size and length bytes, and end - 1 drops only the terminator. Each cut still
        // yields the first two frames.
        const auto paths = split(gif.cut(length), "cut" + std::to_string(length));
        ASSERT_EQ(paths.size(), 2u) << length;
        // Frame 1 is the graphic control and the second image, blocks 1 and 2.
        EXPECT_EQ(contents(paths[1]), gif.frameFile(1, 2)) << length;
    }
}

TEST_F(GifSplit, RefusesWithAReasonAndKeepsTheCounterForFilesOfFewerThanTwoFrames) {
    // Default builder: a 4-colour global table on an 8 x 8 screen.
    GifBuilder two;
    two.image(2, 2, 1).image(2, 2, 2).trailer();
    GifBuilder one;
    one.application().graphicControl().image(2, 2, 1).trailer();
    GifBuilder globalTable(256);
    globalTable.image(2, 2, 1).image(2, 2, 2).trailer();
    const std::string notAnimated = "is not animated: it holds fewer than two frames";
    // The header is 13 bytes, so cut(12) keeps the signature but loses the last header byte, and
    // 13 + 767 stops one byte short of a 768-byte table. Both are refused as not animated, not as
    // not a GIF. The second case loses only the terminator of block 1, and a frame cut short is
    // not counted.
    const struct {
        const char* name;
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {"one frame", one.bytes(), notAnimated},
        {"second frame cut", two.cut(two.blocks()[1].end - 1), notAnimated},
        {"not a GIF",
         {'P', 'N', 'G', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0, 0x2C},
         "is not a GIF file"},
        {"empty", {}, "is not a GIF file"},
        {"header cut", two.cut(12), notAnimated},
        {"global table cut", globalTable.cut(13 + 767), notAnimated},
    };
    for (const auto& c : cases) {
        const GifImport result = import(c.bytes, c.name);
        EXPECT_TRUE(result.writtenPaths.empty()) << c.name;
        ASSERT_TRUE(result.failure) << c.name;
        // The reason line is the chosen path, a colon and the reason.
        EXPECT_EQ(result.failure->line(), dir.file(std::string(c.name) + ".gif: " + c.reason));
        // A refused file never takes an import number.
        EXPECT_EQ(counter.value(), 0) << c.name;
    }
    // Neither frame files nor temporary files were left.
    EXPECT_EQ(filesInImports(), 0u);
}

// A folder would once abort the import (std::bad_alloc) and a FIFO hang it.
TEST_F(GifSplit, RefusesWhatIsNotARegularFile) {
    // A directory, a FIFO and a path that does not exist, each named like a GIF.
    fs::create_directories(dir.file("folder.gif"));
    // Opening a FIFO for reading blocks until a writer appears; the test expects a failure report
    // instead of a wait.
    ASSERT_EQ(::mkfifo(dir.file("pipe.gif").c_str(), 0600), 0);
    for (const char* name : {"folder.gif", "pipe.gif", "missing.gif"}) {
        const GifImport result = importAnimatedGif(dir.file(name), dir.str(), counter);
        EXPECT_TRUE(result.writtenPaths.empty()) << name;
        ASSERT_TRUE(result.failure) << name;
        // The failure names the source path, not a frame path.
        EXPECT_EQ(result.failure->file, dir.file(name));
    }
    EXPECT_EQ(counter.value(), 0);
}

// The fuzz target's folder of broken files: none of them may give a frame file.
TEST_F(GifSplit, RefusesEveryFileOfTheMustFailCorpus) {
    // TAVRIX_SOURCE_DIR is used as a string literal joined to the relative path.
    const fs::path folder = TAVRIX_SOURCE_DIR "/fuzz/import/must-fail/gif";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const GifImport result = importAnimatedGif(entry.path().string(), dir.str(), counter);
        EXPECT_TRUE(result.writtenPaths.empty()) << entry.path();
        EXPECT_TRUE(result.failure) << entry.path();
    }
    // Refusing every file in the folder leaves the counter untouched.
    EXPECT_EQ(counter.value(), 0);
}

TEST_F(GifSplit, NumbersFramesWithAtLeastThreeDigitsAndCountsImports) {
    // 1 x 1 images without graphic controls, so frame k is block k.
    GifBuilder gif(4, "89a", 1, 1);
    for (int i = 0; i < 1001; ++i)
        gif.image(1, 1, static_cast<std::uint8_t>(i % 4));
    gif.trailer();
    // Starting from 1, this import takes number 2.
    counter = ImportCounter(1);
    const auto paths = split(gif.bytes(), "many");
    ASSERT_EQ(paths.size(), 1001u);
    EXPECT_EQ(paths[7], imports("many_i2f007.gif"));
    EXPECT_EQ(paths[999], imports("many_i2f999.gif"));
    // Frame numbers are padded to three digits and grow to four past 999.
    EXPECT_EQ(paths[1000], imports("many_i2f1000.gif"));
    EXPECT_EQ(contents(paths[1000]), gif.frameFile(1000, 1000));
}

// A file of the import's number, left from a crash or edited by the user, is never replaced:
// the import takes the next number whose names are all free.
TEST_F(GifSplit, TakesTheNextFreeNumberInsteadOfReplacingAFile) {
    // A regular file takes one name of import 1, and a dangling symlink takes one name of import
    // 2.
    testing::writeFile(imports("dance_i1f001.gif"), "edited by the user");
    fs::create_symlink(dir.file("elsewhere"), imports("dance_i2f000.gif"));
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    EXPECT_EQ(split(gif.bytes()),
              (Paths{imports("dance_i3f000.gif"), imports("dance_i3f001.gif")}));
    EXPECT_EQ(testing::readFile(imports("dance_i1f001.gif")), "edited by the user");
    // Nothing of number 1 was written, not even its free frame 0.
    EXPECT_FALSE(fs::exists(imports("dance_i1f000.gif")));
    // The symlink was not followed, since its target was never created.
    EXPECT_FALSE(fs::exists(dir.file("elsewhere")));
    // Numbers 1 and 2 were skipped, so the counter ends at 3.
    EXPECT_EQ(counter.value(), 3);
}

TEST_F(GifSplit, ReportsTheNumberRunningOut) {
    // No number can follow INT_MAX, so the import fails on the source file and writes nothing.
    counter = ImportCounter(INT_MAX);
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    const GifImport result = import(gif.bytes());
    EXPECT_TRUE(result.writtenPaths.empty());
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->file, dir.file("dance.gif"));
    EXPECT_EQ(filesInImports(), 0u);
}

// A frame that cannot be written (a missing folder, a full disk, a file size limit) is reported
// with its path; frames written before it stay, and nothing half-written is left.
TEST_F(GifSplit, ReportsAFrameThatCannotBeWritten) {
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    // With the imports folder gone, writing the first frame fails.
    fs::rename(dir.file("convt/imports"), dir.file("convt/gone"));
    GifImport result = import(gif.bytes());
    EXPECT_TRUE(result.writtenPaths.empty());
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->file, imports("dance_i1f000.gif"));
    // The number is still taken even though the write failed, so the counter moves to 1.
    EXPECT_EQ(counter.value(), 1);
    fs::rename(dir.file("convt/gone"), dir.file("convt/imports"));

    // Under a file size limit the small first frame fits and the large second one does not.
    const std::string chosen = dir.file("limit.gif");
    // The 8 x 8 first frame encodes to a small file, while the 64 x 64 second frame's file exceeds
    // the limit, as asserted below.
    GifBuilder mixed(4, "89a", 64, 64);
    mixed.image(8, 8, 1).image(64, 64, Bytes(64 * 64, 2)).trailer();
    testing::writeFile(chosen, mixed.bytes());
    constexpr rlim_t kLimit = 2048;
    ASSERT_GT(mixed.frameFile(1, 1).size(), kLimit);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit low = old;
    low.rlim_cur = kLimit;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit is lowered only around the import and restored right after it, before any
    // assertion can return early.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    result = importAnimatedGif(chosen, dir.str(), counter);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // The counter was 1, so this import is number 2.
    EXPECT_EQ(result.writtenPaths, Paths{imports("limit_i2f000.gif")});
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->file, imports("limit_i2f001.gif"));
    EXPECT_EQ(result.failure->error, EFBIG);
    // Only the first frame remains: the failed second frame left no partial or temporary file, and
    // the earlier failed import left none.
    EXPECT_EQ(filesInImports(), 1u) << "a temporary file was left";
}

// ---------------------------------------------------------------------------------------------
// Optimised GIFs: every frame file must show what a viewer shows at that frame. The reference
// below composites from the pictures the test put in, without decoding anything.

struct Frame {
    // Disposal defaults to 1, keep in place, and there is no transparent index.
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

// A pixel of the screen: 0xRRGGBB, or nothing where the canvas is empty (transparent).
using Screen = std::vector<std::optional<std::uint32_t>>;

// One expected frame: the composited screen, and whether the frame file must hold the frame's own
// bytes.
struct Shown {
    Screen screen;
    bool standsAlone; // covers the screen, and nothing earlier shows through it
};

// Composites each frame onto a canvas that starts empty and records the result before applying the
// frame's disposal. Disposal 2 empties the picture's on-screen area, 3 restores the canvas as it
// was before the frame, and 0 or 1 keep it.
std::vector<Shown> coalesce(const Animation& animation) {
    const std::size_t width = animation.width;
    Screen canvas(width * animation.height);
    std::vector<Shown> shown;
    for (const Frame& frame : animation.frames) {
        const GifBuilder::Picture& p = frame.picture;
        // Taken before drawing: a transparent picture over an empty canvas leaves empty pixels
        // where it is transparent, so it still stands alone.
        const bool empty =
            std::all_of(canvas.begin(), canvas.end(), [](const auto& c) { return !c; });
        const bool covers =
            p.left == 0 && p.top == 0 && p.width == width && p.height == animation.height;
        // Saved for disposal 3; only the drawn area can differ from it, so restoring the whole
        // canvas restores just that area.
        const Screen before = canvas;
        for (std::size_t y = 0; y < p.height; ++y) {
            for (std::size_t x = 0; x < p.width; ++x) {
                const std::uint8_t index = p.pixels[y * p.width + x];
                const std::size_t sx = p.left + x;
                const std::size_t sy = p.top + y;
                // Pixels beyond the logical screen are dropped, and the transparent index leaves
                // the canvas unchanged; with no transparent index, every pixel is drawn.
                if (sx < width && sy < animation.height && index != frame.transparent)
                    canvas[sy * width + sx] =
                        GifBuilder::tableColour(index, p.localColours > 0 ? p.shade : 0);
            }
        }
        // The frame stands alone when the picture covers the screen and either has no transparent
        // index or is drawn on an empty canvas.
        shown.push_back({canvas, covers && (!frame.transparent || empty)});
        if (frame.disposal == 2) {
            // Clears the picture's area clipped to the screen, not the whole canvas.
            for (std::size_t y = p.top;
                 y < std::min<std::size_t>(p.top + p.height, animation.height); ++y)
                for (std::size_t x = p.left; x < std::min<std::size_t>(p.left + p.width, width);
                     ++x)
                    canvas[y * width + x].reset();
        } else if (frame.disposal == 3) {
            canvas = before;
        }
    }
    return shown;
}

// The picture of a GIF file as FreeImage loads it, in the same form.
Screen loadScreen(const std::string& path) {
    // A file FreeImage cannot load gives an empty screen, which fails any comparison with a
    // non-empty expectation.
    FIBITMAP* loaded = FreeImage_Load(FIF_GIF, path.c_str(), 0);
    if (!loaded)
        return {};
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(loaded);
    const unsigned width = FreeImage_GetWidth(rgba);
    const unsigned height = FreeImage_GetHeight(rgba);
    Screen screen;
    for (unsigned y = 0; y < height; ++y) {
        // FreeImage stores rows bottom up, so row height - 1 - y is screen row y.
        const BYTE* row = FreeImage_GetScanLine(rgba, static_cast<int>(height - 1 - y));
        for (unsigned x = 0; x < width; ++x) {
            const BYTE* p = row + 4 * x;
            // Alpha 0 marks a transparent pixel, stored as no colour.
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

// After the looping extension every frame has a graphic control extension and an image, so
// frame k is blocks 2k + 1 and 2k + 2.
GifBuilder build(const Animation& animation) {
    GifBuilder gif(animation.globalColours, "89a", animation.width, animation.height);
    gif.application();
    for (const Frame& frame : animation.frames)
        gif.graphicControl(3, frame.disposal, frame.transparent).image(frame.picture);
    gif.trailer();
    return gif;
}

GifBuilder::Picture pattern(std::uint16_t left, std::uint16_t top, std::uint16_t width,
                            std::uint16_t height, int colours, int seed) {
    GifBuilder::Picture picture{left, top, width, height, {}, 0, 0, false};
    // Index (x * 3 + y * 5 + seed) % colours: at x = 1, y = 1 and seed 2 with 8 colours, 10 % 8
    // gives 2.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(static_cast<std::uint8_t>((x * 3 + y * 5 + seed) % colours));
    return picture;
}

// Gives the picture a local table of that many entries, coloured tableColour(i, shade).
GifBuilder::Picture local(GifBuilder::Picture picture, int colours, int shade) {
    picture.localColours = colours;
    picture.shade = shade;
    return picture;
}

GifBuilder::Picture interlaced(GifBuilder::Picture picture) {
    picture.interlaced = true;
    return picture;
}

// Each animation gives a screen size, a global table size (0 for none) and frames of picture,
// disposal and transparent index.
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
    {"transparency on the empty canvas",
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
      {pattern(0, 0, 6, 4, 4, 1), 1, 0}, // drawn on an empty canvas: stands alone
      {pattern(2, 2, 2, 2, 4, 2)}}},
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
    {"a frame that stands alone among optimised ones",
     8,
     6,
     8,
     {{pattern(0, 0, 8, 6, 8, 0)},
      {pattern(1, 1, 3, 3, 8, 1)},
      {pattern(0, 0, 8, 6, 8, 2)},
      {pattern(4, 2, 3, 3, 8, 3), 1, 4}}},
};

TEST_F(GifSplit, EveryFrameFileShowsTheWholeFrame) {
    for (const Animation& animation : kAnimations) {
        const GifBuilder gif = build(animation);
        const std::vector<Shown> expected = coalesce(animation);
        const GifImport result = import(gif.bytes(), animation.name);
        EXPECT_FALSE(result.failure) << animation.name;
        ASSERT_EQ(result.writtenPaths.size(), expected.size()) << animation.name;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const std::string& path = result.writtenPaths[k];
            // A frame that stands alone is copied from the source: its graphic control and image,
            // blocks 2k + 1 and 2k + 2.
            if (expected[k].standsAlone) {
                EXPECT_EQ(contents(path), gif.frameFile(2 * k + 1, 2 * k + 2))
                    << animation.name << " frame " << k << " keeps its own bytes";
            }
            // Every frame, copied or rewritten, must decode to the composited screen.
            EXPECT_EQ(loadScreen(path), expected[k].screen) << animation.name << " frame " << k;
            if (!expected[k].standsAlone) {
                // Exactly the colours shown (and the transparent one), rounded up to a power of
                // two as the format asks.
                const std::set<std::optional<std::uint32_t>> used(expected[k].screen.begin(),
                                                                  expected[k].screen.end());
                // used counts empty pixels as one more entry: 5 colours plus empty give 6, which
                // rounds up to 8.
                unsigned table = 2;
                while (table < used.size())
                    table *= 2;
                // Byte 10 is the logical screen's packed field; its low 3 bits n give a global
                // table of 2 << n entries.
                EXPECT_EQ(2u << (contents(path).at(10) & 7), table)
                    << animation.name << " frame " << k;
            }
        }
    }
}

// Two tables of 256 colours give pictures of more: they keep the best 256, close to the truth.
TEST_F(GifSplit, FramesOfMoreThan256ColoursKeepTheNearestColours) {
    // 400 pixels of 400 colours: the first frame's 256 colours over the whole screen, then
    // 200 of another table over the lower half.
    GifBuilder::Picture first{0, 0, 20, 20, {}, 256, 0, false};
    // The lower half, rows 10 to 19, drawn from a second 256-entry table with shade 1.
    GifBuilder::Picture second{0, 10, 20, 10, {}, 256, 1, false};
    for (int i = 0; i < 400; ++i)
        first.pixels.push_back(static_cast<std::uint8_t>(i % 256));
    for (int i = 0; i < 200; ++i)
        second.pixels.push_back(static_cast<std::uint8_t>((i + 100) % 256));
    const Animation animation{"many colours", 20, 20, 0, {{first}, {second}}};
    // expected[1] is the screen after the second picture is drawn over the first.
    const std::vector<Shown> expected = coalesce(animation);
    const GifImport result = import(build(animation).bytes(), animation.name);
    ASSERT_EQ(result.writtenPaths.size(), 2u);
    const Screen shown = loadScreen(result.writtenPaths[1]);
    ASSERT_EQ(shown.size(), expected[1].screen.size());
    // The second frame is rewritten with a full 256-entry table, size bits 7.
    EXPECT_EQ(contents(result.writtenPaths[1]).at(10) & 7, 7);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // No pixel may come out transparent, and each channel must be within 8 of the true colour.
        ASSERT_TRUE(shown[i]);
        for (int shift : {0, 8, 16}) {
            const int got = static_cast<int>((*shown[i] >> shift) & 0xFF);
            const int want = static_cast<int>((*expected[1].screen[i] >> shift) & 0xFF);
            EXPECT_LE(std::abs(got - want), 8) << "pixel " << i;
        }
    }
}

} // namespace
} // namespace tavrix::import
