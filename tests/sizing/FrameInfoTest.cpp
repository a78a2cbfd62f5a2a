#include "sizing/FrameInfo.h"
#include "picture/FrameInspection.h"
#include "sizing/FileSize.h"

#include "PictureFiles.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>

namespace tavrix::sizing {
namespace {

constexpr int kPreviewWidth = 94;
constexpr int kPreviewHeight = 102;

using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::PictureFormat;
using testing::savePicture;

picture::FrameInspection inspect(const std::string& path) {
    return picture::inspectFrame(path, kPreviewWidth, kPreviewHeight);
}

const config::IniFile& english() {
    static const config::IniFile file(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    return file;
}

picture::FrameInspection loadedPicture(int width, int height) {
    picture::FrameInspection picture;
    picture.format = FIF_PNG;
    picture.loaded = true;
    picture.width = width;
    picture.height = height;
    return picture;
}

TEST(FrameInfo, NamesFormatsByFreeImagesNumbers) {
    const struct {
        int format;
        std::string_view name;
    } cases[] = {
        {-2, "unknown"}, {-1, "UNKNOWN"}, {0, "BMP"},           {5, "LBM,IFF"},
        {10, "PCX"},     {13, "PNG"},     {17, "TARGA"},        {24, "DDS"},
        {25, "GIF"},     {26, "unknown"}, {INT_MAX, "unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatName(c.format), c.name) << c.format;
}

// The player reads the names and units in his language; every name has its text.
TEST(FrameInfo, NamesAndUnitsComeFromTheLanguageFile) {
    const config::IniFile russian(std::string(TAVRIX_SOURCE_DIR) +
                                  "/resources/languages/russian.ini");
    for (int format = -1; format <= 26; ++format)
        EXPECT_NE(formatText(format, english()), "") << format;
    EXPECT_EQ(formatText(5, english()), "LBM,IFF");
    EXPECT_EQ(formatText(-1, russian), "НЕИЗВЕСТНО");
    EXPECT_EQ(formatText(INT_MAX, russian), "неизвестный");
    EXPECT_EQ(dimensionLine(300, 256, russian), "300 пикс. (256 пикс.)");
    EXPECT_EQ(sizeLine(180054, 256, 256, russian), "175 КБ (85 КБ)");
}

TEST(FrameInfo, LinesGiveTheSpraySizeOfEachDimensionAndThePrediction) {
    const struct {
        int width;
        int height;
        std::int64_t fileBytes;
        bool animationMode;
        int chosen;
        FrameInfoLines lines;
    } cases[] = {
        {300,
         200,
         180054,
         false,
         0,
         {"PNG", "300 px (256 px)", "200 px (256 px)", "175 KB (85 KB)"}},
        // A size chosen for an animation counts only in animation mode.
        {300,
         200,
         180054,
         false,
         64,
         {"PNG", "300 px (256 px)", "200 px (256 px)", "175 KB (85 KB)"}},
        {300, 200, 180054, true, 64, {"PNG", "300 px (64 px)", "200 px (64 px)", "175 KB (5 KB)"}},
        {300,
         200,
         180054,
         true,
         0,
         {"PNG", "300 px (256 px)", "200 px (256 px)", "175 KB (85 KB)"}},
        {100, 120, 36000, false, 0, {"PNG", "100 px (128 px)", "120 px (128 px)", "35 KB (21 KB)"}},
        // A side that maps above the compiler's largest is built at it.
        {7000, 300, 0, false, 0, {"PNG", "7000 px (4096 px)", "300 px (256 px)", "0 KB (1024 KB)"}},
        // Too wide for a spray: the prediction is made with width 0.
        {98305, 1, 1023, false, 0, {"PNG", "98305 px (0 px)", "1 px (1 px)", "0 KB (0 KB)"}},
        // Not square: width x height plus the header.
        {256, 128, 0, false, 0, {"PNG", "256 px (256 px)", "128 px (128 px)", "0 KB (32 KB)"}},
    };
    for (const auto& c : cases) {
        const FrameInfoLines lines = frameInfoLines(loadedPicture(c.width, c.height), c.fileBytes,
                                                    c.animationMode, c.chosen, english());
        EXPECT_EQ(lines.format, c.lines.format);
        EXPECT_EQ(lines.width, c.lines.width) << c.width << " x " << c.height;
        EXPECT_EQ(lines.height, c.lines.height) << c.width << " x " << c.height;
        EXPECT_EQ(lines.size, c.lines.size) << c.width << " x " << c.height;
    }
}

TEST(FrameInfo, SizeLineAddsTheAllowanceBeyondThe32BitPrediction) {
    // 65536 x 65536 is predicted at the largest 32-bit size; adding 32 there must not wrap.
    EXPECT_EQ(sizeLine(0, 65536, 65536, english()), "0 KB (2097152 KB)");
    EXPECT_EQ(sizeLine(-5, 1, 1, english()), "0 KB (0 KB)");
    // A file that cannot be measured is not shown as empty.
    EXPECT_EQ(sizeLine(platform::Failure{"gone.png", "cannot be read"}, 64, 64, english()),
              "? KB (5 KB)");
}

TEST(FrameInfo, APictureThatWasNotLoadedShowsOnlyItsFormat) {
    picture::FrameInspection picture;
    picture.format = FIF_GIF;
    const FrameInfoLines lines = frameInfoLines(picture, 4000, true, 64, english());
    EXPECT_EQ(lines.format, "GIF");
    EXPECT_EQ(lines.width, "");
    EXPECT_EQ(lines.height, "");
    EXPECT_EQ(lines.size, "");
}

TEST(FrameInfo, NewSizeChoicesMatchTheirTextsExactly) {
    std::int32_t previous = 0;
    for (const NewSizeChoice& choice : kNewSizeChoices) {
        EXPECT_EQ(newSizeEdge(choice.text), choice.edge);
        EXPECT_EQ(choice.text,
                  " " + std::to_string(choice.edge) + "x" + std::to_string(choice.edge));
        EXPECT_EQ(choice.edge, previous == 0 ? 1 : 2 * previous);
        previous = choice.edge;
    }
    EXPECT_EQ(chosenSizeLine(256), "--> 256");
    for (std::string_view other : {"256x256", " 256x256 ", "", " 1024x1024", " 64X64"})
        EXPECT_FALSE(newSizeEdge(other)) << other;
}

TEST(FrameInspection, IdentifiesByContentAndTargaAlsoByName) {
    testing::TempDir dir;
    savePicture(dir.file("picture.gif"), PictureFormat::Gif, {{kRed, kBlue}});
    savePicture(dir.file("picture.tga"), PictureFormat::Targa, {{kRed, kBlue}});
    // A Targa picture under a GIF name: Targa has no signature, so it needs its name as well.
    std::filesystem::copy_file(dir.file("picture.tga"), dir.file("misnamed.gif"));
    testing::writeFile(dir.file("notes.xyz"), "plain text, no picture");
    testing::writeFile(dir.file("broken.png"), "not a PNG at all");
    std::filesystem::create_directory(dir.file("folder.gif"));

    const struct {
        std::string name;
        int format;
        bool loaded;
    } cases[] = {
        {"picture.gif", FIF_GIF, true},       {"picture.tga", FIF_TARGA, true},
        {"misnamed.gif", FIF_UNKNOWN, false}, {"notes.xyz", FIF_UNKNOWN, false},
        {"broken.png", FIF_UNKNOWN, false},   {"folder.gif", FIF_UNKNOWN, false},
        {"missing.bmp", FIF_UNKNOWN, false},
    };
    for (const auto& c : cases) {
        const picture::FrameInspection picture = inspect(dir.file(c.name));
        EXPECT_EQ(picture.format, c.format) << c.name;
        EXPECT_EQ(picture.loaded, c.loaded) << c.name;
        EXPECT_EQ(picture.preview.pixels.empty(), !c.loaded) << c.name;
        if (c.loaded) {
            EXPECT_EQ(picture.width, 2) << c.name;
            EXPECT_EQ(picture.height, 1) << c.name;
        }
    }
}

TEST(FrameInspection, StretchesTheWholePictureOverThePreview) {
    testing::TempDir dir;
    // Top row red and green, bottom row blue and white.
    savePicture(dir.file("quarters.png"), PictureFormat::Png, {{kRed, kGreen}, {kBlue, kWhite}});
    const picture::PreviewPixels preview = inspect(dir.file("quarters.png")).preview;
    ASSERT_EQ(preview.width, kPreviewWidth);
    ASSERT_EQ(preview.height, kPreviewHeight);
    ASSERT_EQ(preview.pixels.size(), std::size_t{kPreviewWidth * kPreviewHeight});
    const auto at = [&](int x, int y) {
        return preview.pixels[static_cast<std::size_t>(y * kPreviewWidth + x)];
    };
    for (int y = 0; y < kPreviewHeight; ++y) {
        for (int x = 0; x < kPreviewWidth; ++x) {
            const bool right = x >= kPreviewWidth / 2;
            const bool bottom = y >= kPreviewHeight / 2;
            const std::uint32_t expected =
                bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
            ASSERT_EQ(at(x, y), expected) << x << ", " << y;
        }
    }

    savePicture(dir.file("dot.bmp"), PictureFormat::Bmp, {{kGreen}});
    const picture::PreviewPixels dot = inspect(dir.file("dot.bmp")).preview;
    EXPECT_EQ(dot.pixels, std::vector<std::uint32_t>(dot.pixels.size(), kGreen));
    EXPECT_EQ(dot.pixels.size(), std::size_t{kPreviewWidth * kPreviewHeight});
}

TEST(FrameInspection, ReadsDimensionsBeyondTheSprayLimit) {
    testing::TempDir dir;
    testing::saveBlankPicture(dir.file("wide.bmp"), PictureFormat::Bmp, 98305, 1);
    const picture::FrameInspection picture = inspect(dir.file("wide.bmp"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_EQ(frameInfoLines(picture, fileSizeOf(dir.file("wide.bmp")).value(), false, 0, english())
                  .width,
              "98305 px (0 px)");
}

} // namespace
} // namespace tavrix::sizing
