#include "import/GifFrameSplitter.h"

#include "GifBuilder.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tavrix::import {
namespace {

using testing::GifBuilder;
using Bytes = std::vector<std::uint8_t>;

class GifSplit : public ::testing::Test {
protected:
    GifSplit() { std::filesystem::create_directories(dir.file("convt/imports")); }

    std::vector<std::string> split(const Bytes& gif, const std::string& title = "dance") {
        GifFrameSplitter splitter(dir.str(), counter);
        splitter.title = title;
        testing::writeFile(dir.file("in.gif"), gif);
        splitter.loadFile(dir.file("in.gif"));
        splitter.unload();
        return splitter.writtenPaths;
    }

    Bytes contents(const std::string& path) {
        const std::string text = testing::readFile(path);
        return Bytes(text.begin(), text.end());
    }

    std::size_t filesInImports() {
        const std::filesystem::directory_iterator it(dir.file("convt/imports"));
        return static_cast<std::size_t>(std::distance(it, std::filesystem::directory_iterator()));
    }

    testing::TempDir dir;
    ImportCounter counter;
};

TEST_F(GifSplit, WritesEachFrameAsAGifThatFreeImageShows) {
    GifBuilder gif(4);
    gif.application()                // 0: not copied
        .graphicControl(5)           // 1
        .image(8, 8, 1)              // 2
        .graphicControl(7)           // 3
        .comment("inside the frame") // 4
        .image(3, 5, 9, 16)          // 5: with a local table
        .trailer();
    const auto paths = split(gif.bytes());
    ASSERT_EQ(paths, (std::vector<std::string>{dir.file("convt/imports/dance_i1f000.gif"),
                                               dir.file("convt/imports/dance_i1f001.gif")}));
    EXPECT_EQ(counter.value(), 1);
    EXPECT_EQ(contents(paths[0]), gif.frameFile(1, 2));
    EXPECT_EQ(contents(paths[1]), gif.frameFile(3, 5));

    const struct {
        unsigned width, height;
        BYTE index, red;
    } shown[] = {{8, 8, 1, 1}, {3, 5, 9, 9}};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        FIBITMAP* frame = FreeImage_Load(FIF_GIF, paths[i].c_str(), 0);
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(FreeImage_GetWidth(frame), shown[i].width) << i;
        EXPECT_EQ(FreeImage_GetHeight(frame), shown[i].height) << i;
        BYTE index = 0;
        EXPECT_TRUE(FreeImage_GetPixelIndex(frame, 0, 0, &index));
        EXPECT_EQ(index, shown[i].index) << i;
        EXPECT_EQ(FreeImage_GetPalette(frame)[index].rgbRed, shown[i].red) << i;
        FreeImage_Unload(frame);
    }
}

// Which blocks each frame file holds, as pairs of first and last block index.
struct WalkCase {
    const char* name;
    std::function<void(GifBuilder&)> build;
    std::vector<std::pair<std::size_t, std::size_t>> frames;
};

TEST_F(GifSplit, FramesSpanTheirGraphicControlExtensionsAndPictureBlocks) {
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
             g.graphicControl().plainText("hi").plainText("there").image(2, 2, 1).trailer();
         },
         {{0, 1}, {2, 2}, {3, 3}}},
        {"graphic control before the trailer ends the walk",
         [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2).graphicControl().trailer(); },
         {{0, 0}, {1, 1}}},
        {"an unknown extension ends the walk",
         [](GifBuilder& g) {
             g.image(2, 2, 1).image(2, 2, 2).raw({0x21, 0x99, 1, 0, 0}).image(2, 2, 3).trailer();
         },
         {{0, 0}, {1, 1}}},
        {"a stray byte ends the walk",
         [](GifBuilder& g) { g.image(2, 2, 1).graphicControl().image(2, 2, 2).raw({0}); },
         {{0, 0}, {1, 2}}},
        {"no trailer", [](GifBuilder& g) { g.image(2, 2, 1).image(2, 2, 2); }, {{0, 0}, {1, 1}}},
    };
    for (const WalkCase& c : cases) {
        GifBuilder gif;
        c.build(gif);
        const auto paths = split(gif.bytes(), c.name);
        ASSERT_EQ(paths.size(), c.frames.size()) << c.name;
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(contents(paths[i]), gif.frameFile(c.frames[i].first, c.frames[i].second))
                << c.name << " frame " << i;
    }
}

TEST_F(GifSplit, WalksAnyVersionAndFilesWithoutAGlobalTable) {
    for (const auto& [colours, version] :
         {std::pair{0, "89a"}, std::pair{256, "87a"}, std::pair{2, "90z"}}) {
        GifBuilder gif(colours, version);
        gif.image(2, 2, 1, 4).image(2, 2, 1, 4).trailer();
        const auto paths = split(gif.bytes(), version);
        ASSERT_EQ(paths.size(), 2u) << version;
        EXPECT_EQ(contents(paths[1]), gif.frameFile(1, 1)) << version;
    }
}

TEST_F(GifSplit, TruncatedFramesEndTheWalkWithoutReadingPastTheData) {
    GifBuilder gif;
    gif.image(2, 2, 1).graphicControl().image(2, 2, 2).image(40, 40, 3).trailer();
    const std::size_t third = gif.blocks()[3].begin;
    // Cut inside the third image's descriptor, its sub-block chain and before its terminator.
    for (std::size_t length : {third + 5, third + 40, gif.blocks()[3].end - 1}) {
        const auto paths = split(gif.cut(length), "cut" + std::to_string(length));
        ASSERT_EQ(paths.size(), 2u) << length;
        EXPECT_EQ(contents(paths[1]), gif.frameFile(1, 2)) << length;
    }
}

TEST_F(GifSplit, WritesNothingAndKeepsTheCounterForFilesOfFewerThanTwoFrames) {
    GifBuilder two;
    two.image(2, 2, 1).image(2, 2, 2).trailer();
    GifBuilder one;
    one.application().graphicControl().image(2, 2, 1).trailer();
    GifBuilder globalTable(256);
    globalTable.image(2, 2, 1).image(2, 2, 2).trailer();
    const std::pair<const char*, Bytes> cases[] = {
        {"one frame", one.bytes()},
        {"second frame cut", two.cut(two.blocks()[1].end - 1)},
        {"not a GIF", {'P', 'N', 'G', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0, 0x2C}},
        {"empty", {}},
        {"header cut", two.cut(12)},
        {"global table cut", globalTable.cut(13 + 767)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_TRUE(split(bytes, name).empty()) << name;
        EXPECT_EQ(counter.value(), 0) << name;
    }
    EXPECT_EQ(filesInImports(), 0u);

    GifFrameSplitter splitter(dir.str(), counter);
    EXPECT_EQ(splitter.loadFile(dir.file("missing.gif")), 0);
    EXPECT_TRUE(splitter.writtenPaths.empty());
}

// The fuzz target's folder of broken files: none of them may give a frame file.
TEST_F(GifSplit, RefusesEveryFileOfTheMustFailCorpus) {
    const std::filesystem::path folder = TAVRIX_SOURCE_DIR "/fuzz/import/must-fail/gif";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        GifFrameSplitter splitter(dir.str(), counter);
        EXPECT_LT(splitter.loadFile(entry.path().string()), 2) << entry.path();
        EXPECT_TRUE(splitter.writtenPaths.empty()) << entry.path();
    }
    EXPECT_EQ(counter.value(), 0);
}

TEST_F(GifSplit, NumbersFramesWithAtLeastThreeDigitsAndCountsImports) {
    GifBuilder gif;
    for (int i = 0; i < 1001; ++i)
        gif.image(1, 1, static_cast<std::uint8_t>(i % 4));
    gif.trailer();
    split(gif.bytes(), "first");
    const auto paths = split(gif.bytes(), "many");
    ASSERT_EQ(paths.size(), 1001u);
    EXPECT_EQ(paths[7], dir.file("convt/imports/many_i2f007.gif"));
    EXPECT_EQ(paths[999], dir.file("convt/imports/many_i2f999.gif"));
    EXPECT_EQ(paths[1000], dir.file("convt/imports/many_i2f1000.gif"));
    EXPECT_EQ(contents(paths[1000]), gif.frameFile(1000, 1000));
}

TEST_F(GifSplit, ListsFramesThatCouldNotBeWritten) {
    std::filesystem::remove(dir.file("convt/imports"));
    GifBuilder gif;
    gif.image(2, 2, 1).image(2, 2, 2).trailer();
    const auto paths = split(gif.bytes());
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(counter.value(), 1);
    EXPECT_FALSE(std::filesystem::exists(paths[0]));
}

} // namespace
} // namespace tavrix::import
