// Splitting an animated GIF into frame files: which blocks each file holds, their names and
// numbers, and what a file that cannot be split or written gives.
#include "config/LanguageTexts.h"
#include "import/ImportFlow.h"

#include "GifBuilder.h"
#include "GifImportFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tavrix::import {
namespace {

using testing::GifBuilder;
using Bytes = std::vector<std::uint8_t>;
using Paths = std::vector<std::string>;
namespace fs = std::filesystem;

using GifSplit = testing::GifImportFixture;

// Six blocks go in and two frame files come out. Each file equals the builder's frame file for the
// span from a graphic control to its image. The application block at index 0 comes before the
// first graphic control, so no file gets it. The counter ends at 1 because this is the first
// import, which is why both names carry "i1". The delays 5 and 7 come from the two graphic
// controls in order.
TEST_F(GifSplit, WritesEachFrameAsAGifThatFreeImageShows) {
    // The first argument is the size of the global colour table, here 4 colours.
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
    ASSERT_EQ(paths, (Paths{imports("dance_i1f000.gif"), imports("dance_i1f001.gif")}));
    EXPECT_FALSE(result.failure.failed());
    EXPECT_EQ(counter.value(), 1);
    EXPECT_EQ(contents(paths[0]), gif.frameFile(1, 2));
    EXPECT_EQ(contents(paths[1]), gif.frameFile(3, 5));
    EXPECT_EQ(result.frameDelays, (std::vector<std::uint16_t>{5, 7}));

    // The first picture is filled with index 1 and the second, drawn through its 16-colour local
    // table, with index 9. The test expects each palette entry's red value to equal its index, so
    // both the pixel index and its colour are checked.
    const BYTE shown[] = {1, 9};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // FreeImage returns null when it cannot decode a file. Each bitmap that loads must be
        // freed with FreeImage_Unload before the next pass.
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
    // The name is also passed as the title, so each case writes files under its own name.
    const char* name;
    std::function<void(GifBuilder&)> build;
    // Inclusive block indices, one pair per expected frame file, in order.
    std::vector<std::pair<std::size_t, std::size_t>> frames;
};

TEST_F(GifSplit, FramesSpanTheirGraphicControlExtensionsAndPictureBlocks) {
    const WalkCase cases[] = {
        {"images without graphic control",
         [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2).trailer(); },
         {{0, 0}, {1, 1}}},
        {"extensions before a frame are left out",
         [](GifBuilder& g) {
             // The comment at 0 and the application at 2 have no graphic control ahead of them, so
             // the frames are only the images at 1 and 3.
             g.comment("a").image(2, 2, 1).application().image(2, 2, 2).trailer();
         },
         {{1, 1}, {3, 3}}},
        {"extensions after a graphic control belong to the frame",
         [](GifBuilder& g) {
             // A second graphic control (index 3) before the image does not start a new frame. The
             // first frame runs from the first graphic control at 0 through the image at 4.
             g.graphicControl().comment("c").application().graphicControl().image(2, 2, 1);
             g.image(2, 2, 2).trailer();
         },
         {{0, 4}, {5, 5}}},
        {"plain text is a frame, with or without graphic control",
         [](GifBuilder& g) {
             // The graphic control binds to the first plain text, giving {0, 1}. The second plain
             // text stands alone as {2, 2}, and the image at 3 is a third frame.
             g.graphicControl().plainText("hi").plainText("there").image(2, 2, 1).trailer();
         },
         {{0, 1}, {2, 2}, {3, 3}}},
        {"graphic control before the trailer ends the walk",
         [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2).graphicControl().trailer(); },
         {{0, 0}, {1, 1}}},
        {"an unknown extension ends the walk",
         [](GifBuilder& g) {
             // 0x21 is the GIF extension introducer. With a label the walk does not know,
             // splitting stops, so the third image after it never becomes a frame.
             g.image(2, 2, 1).image(2, 2, 2).raw({0x21, 0x99, 1, 0, 0}).image(2, 2, 3).trailer();
         },
         {{0, 0}, {1, 1}}},
        {"a stray byte ends the walk",
         [](GifBuilder& g) { g.image(2, 2, 1).graphicControl().image(2, 2, 2).raw({0}); },
         {{0, 0}, {1, 2}}},
        {"no trailer", [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2); }, {{0, 0}, {1, 1}}},
    };
    for (const WalkCase& c : cases) {
        // A 2 x 2 screen matches every 2 x 2 picture below, which is what lets each frame stand
        // alone.
        GifBuilder gif(4, "89a", 2, 2);
        c.build(gif);
        const auto paths = split(gif.bytes(), c.name);
        ASSERT_EQ(paths.size(), c.frames.size()) << c.name;
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(contents(paths[i]), gif.frameFile(c.frames[i].first, c.frames[i].second))
                << c.name << " frame " << i;
    }
}

TEST_F(GifSplit, WalksAnyVersionAndFilesWithoutAGlobalTable) {
    // Zero colours means no global table, 256 is the largest table, and "90z" is a version the
    // walk does not check.
    for (const auto& [colours, version] :
         {std::pair{0, "89a"}, std::pair{256, "87a"}, std::pair{2, "90z"}}) {
        GifBuilder gif(colours, version, 2, 2);
        gif.image(2, 2, 1, 4).image(2, 2, 1, 4).trailer();
        const auto paths = split(gif.bytes(), version);
        ASSERT_EQ(paths.size(), 2u) << version;
        EXPECT_EQ(contents(paths[1]), gif.frameFile(1, 1)) << version;
    }
}

TEST_F(GifSplit, TruncatedFramesEndTheWalkWithoutReadingPastTheData) {
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).graphicControl().image(2, 2, 2).image(40, 40, 3).trailer();
    // Block 3 is the 40 x 40 image, after image 0, graphic control 1 and image 2.
    const std::size_t third = gif.blocks()[3].begin;
    // Cut inside the third image's descriptor, its sub-block chain and before its terminator.
    for (std::size_t length : {third + 5, third + 40, gif.blocks()[3].end - 1}) {
        // Each cut length uses its own title so that earlier frame files do not collide. Frame 0
        // and the frame spanning blocks 1 to 2 must still come out whole.
        const auto paths = split(gif.cut(length), "cut" + std::to_string(length));
        ASSERT_EQ(paths.size(), 2u) << length;
        EXPECT_EQ(contents(paths[1]), gif.frameFile(1, 2)) << length;
    }
}

TEST_F(GifSplit, RefusesWithAReasonAndKeepsTheCounterForFilesOfFewerThanTwoFrames) {
    GifBuilder two;
    two.image(2, 2, 1).image(2, 2, 2).trailer();
    GifBuilder one;
    one.application().graphicControl().image(2, 2, 1).trailer();
    GifBuilder globalTable(256);
    globalTable.image(2, 2, 1).image(2, 2, 2).trailer();
    // The refusal cases use literal English and German reasons, so a change to the language files
    // shows up here.
    const std::string notAnimated = "is not animated: it holds fewer than two frames";
    const std::string nichtAnimiert =
        "ist nicht animiert: es enthält weniger als zwei Einzelbilder";
    const std::string cutTable = "is cut short before the end of its colour table";
    const std::string tabelleEndet = "endet vor dem Ende seiner Farbtabelle";
    // The box shows the reason in the player's language.
    const config::IniFile german(std::string(TAVRIX_SOURCE_DIR) +
                                 "/resources/languages/german.ini");
    const struct {
        const char* name;
        Bytes bytes;
        std::string reason;
        std::string germanReason;
    } cases[] = {
        {"one frame", one.bytes(), notAnimated, nichtAnimiert},
        {"second frame cut", two.cut(two.blocks()[1].end - 1), notAnimated, nichtAnimiert},
        {"not a GIF",
         {'P', 'N', 'G', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0, 0x2C},
         "is not a GIF file",
         "ist keine GIF-Datei"},
        {"empty", {}, "is not a GIF file", "ist keine GIF-Datei"},
        {"header cut", two.cut(12), cutTable, tabelleEndet},
        {"global table cut", globalTable.cut(13 + 767), cutTable, tabelleEndet},
    };
    for (const auto& c : cases) {
        const GifImport result = import(c.bytes, c.name);
        EXPECT_TRUE(result.writtenPaths.empty()) << c.name;
        ASSERT_TRUE(result.failure.failed()) << c.name;
        // The failure line is the chosen file's path, a colon and a space, then the English
        // reason.
        EXPECT_EQ(result.failure->line(), dir.file(std::string(c.name) + ".gif: " + c.reason));
        EXPECT_EQ(config::failureReason(german, result.failure.failure()), c.germanReason)
            << c.name;
        // A refused file never takes an import number, so the counter stays at 0 through every
        // case.
        EXPECT_EQ(counter.value(), 0) << c.name;
    }
    EXPECT_EQ(filesInImports(), 0u);
}

// A folder would once abort the import (std::bad_alloc) and a FIFO hang it.
TEST_F(GifSplit, RefusesWhatIsNotARegularFile) {
    fs::create_directories(dir.file("folder.gif"));
    // Opening a FIFO for reading blocks until a writer appears. The import must refuse it instead
    // of waiting.
    ASSERT_EQ(::mkfifo(dir.file("pipe.gif").c_str(), 0600), 0);
    for (const char* name : {"folder.gif", "pipe.gif", "missing.gif"}) {
        const GifImport result = importAnimatedGif(dir.file(name), dir.str(), counter);
        EXPECT_TRUE(result.writtenPaths.empty()) << name;
        ASSERT_TRUE(result.failure.failed()) << name;
        // Each refusal names the chosen path, including the one that does not exist.
        EXPECT_EQ(result.failure->file, dir.file(name));
    }
    EXPECT_EQ(counter.value(), 0);
}

// The fuzz target's folder of broken files: none of them may give a frame file.
TEST_F(GifSplit, RefusesEveryFileOfTheMustFailCorpus) {
    // The macro is pasted next to a string literal, so it must expand to a string literal itself.
    const fs::path folder = TAVRIX_SOURCE_DIR "/fuzz/import/must-fail/gif";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const GifImport result = importAnimatedGif(entry.path().string(), dir.str(), counter);
        EXPECT_TRUE(result.writtenPaths.empty()) << entry.path();
        EXPECT_TRUE(result.failure.failed()) << entry.path();
    }
    EXPECT_EQ(counter.value(), 0);
}

TEST_F(GifSplit, NumbersFramesWithAtLeastThreeDigitsAndCountsImports) {
    GifBuilder gif(4, "89a", 1, 1);
    for (int i = 0; i < 1001; ++i)
        gif.image(1, 1, static_cast<std::uint8_t>(i % 4));
    gif.trailer();
    // A counter holding 1 makes this import number 2, as the "i2" in the names shows.
    counter = ImportCounter(1);
    const auto paths = split(gif.bytes(), "many");
    ASSERT_EQ(paths.size(), 1001u);
    EXPECT_EQ(paths[7], imports("many_i2f007.gif"));
    EXPECT_EQ(paths[999], imports("many_i2f999.gif"));
    // Frame numbers are padded to three digits and grow to four once they reach 1000.
    EXPECT_EQ(paths[1000], imports("many_i2f1000.gif"));
    EXPECT_EQ(contents(paths[1000]), gif.frameFile(1000, 1000));
}

// A file of the import's number, left from a crash or edited by the user, is never replaced:
// the import takes the next number whose names are all free.
TEST_F(GifSplit, TakesTheNextFreeNumberInsteadOfReplacingAFile) {
    testing::writeFile(imports("dance_i1f001.gif"), "edited by the user");
    // The link's target does not exist. The name is still treated as taken, and writing does not
    // follow the link.
    fs::create_symlink(dir.file("elsewhere"), imports("dance_i2f000.gif"));
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    // Number 1 is blocked by the edited f001 and number 2 by the link, so the import takes 3.
    EXPECT_EQ(split(gif.bytes()),
              (Paths{imports("dance_i3f000.gif"), imports("dance_i3f001.gif")}));
    EXPECT_EQ(testing::readFile(imports("dance_i1f001.gif")), "edited by the user");
    // No frame of a blocked number is written, not even one whose own name was free.
    EXPECT_FALSE(fs::exists(imports("dance_i1f000.gif")));
    EXPECT_FALSE(fs::exists(dir.file("elsewhere")));
    EXPECT_EQ(counter.value(), 3);
}

TEST_F(GifSplit, ReportsTheNumberRunningOut) {
    // Starting at INT_MAX leaves no number to take. The failure names the chosen file and no frame
    // is written.
    counter = ImportCounter(INT_MAX);
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    const GifImport result = import(gif.bytes());
    EXPECT_TRUE(result.writtenPaths.empty());
    ASSERT_TRUE(result.failure.failed());
    EXPECT_EQ(result.failure->file, dir.file("dance.gif"));
    EXPECT_EQ(filesInImports(), 0u);
}

// A frame that cannot be written (a missing folder, a full disk, a file size limit) is reported
// with its path; frames written before it stay, and nothing half-written is left.
TEST_F(GifSplit, ReportsAFrameThatCannotBeWritten) {
    GifBuilder gif(4, "89a", 2, 2);
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    fs::rename(dir.file("convt/imports"), dir.file("convt/gone"));
    GifImport result = import(gif.bytes());
    // When the first frame fails, nothing was written before it, so the list of written paths is
    // empty.
    EXPECT_TRUE(result.writtenPaths.empty());
    ASSERT_TRUE(result.failure.failed());
    EXPECT_EQ(result.failure->file, imports("dance_i1f000.gif"));
    // Unlike a refused file, this import had already taken number 1 before writing failed.
    EXPECT_EQ(counter.value(), 1);
    fs::rename(dir.file("convt/gone"), dir.file("convt/imports"));

    // Under a file size limit the small first frame fits and the large second one does not.
    const std::string chosen = dir.file("limit.gif");
    GifBuilder mixed(4, "89a", 64, 64);
    // The second picture holds 64 × 64 = 4096 pixel bytes, which pushes its frame file past the
    // 2048-byte limit. The 8 × 8 first frame stays under it.
    mixed.image(8, 8, 1).image(64, 64, Bytes(64 * 64, 2)).trailer();
    testing::writeFile(chosen, mixed.bytes());
    constexpr rlim_t kLimit = 2048;
    ASSERT_GT(mixed.frameFile(1, 1).size(), kLimit);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit low = old;
    low.rlim_cur = kLimit;
    // By default the kernel sends SIGXFSZ and ends the process when a write passes RLIMIT_FSIZE.
    // With the signal ignored, the write fails with EFBIG instead. The signal must be ignored
    // before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    result = importAnimatedGif(chosen, dir.str(), counter);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // Number 1 was spent on the failed write above, so this import is number 2.
    EXPECT_EQ(result.writtenPaths, Paths{imports("limit_i2f000.gif")});
    EXPECT_EQ(result.frameDelays.size(), 1u);
    ASSERT_TRUE(result.failure.failed());
    EXPECT_EQ(result.failure->file, imports("limit_i2f001.gif"));
    EXPECT_EQ(result.failure->error, EFBIG);
    // Only f000 should remain. Any leftover partial file for f001 would make the count 2.
    EXPECT_EQ(filesInImports(), 1u) << "a temporary file was left";
}

} // namespace
} // namespace tavrix::import
