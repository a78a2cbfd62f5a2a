/*
 * Checks how a picture frame is described to the player: FreeImage format numbers turned into
 * names, those names and pixel units taken from the language files, and what picture::inspectFrame
 * learns from a file. Inspection is tried on pictures saved in several formats and on text, broken
 * and misnamed files, a folder and a missing path. Its preview is then checked pixel by pixel.
 * Every inspection goes through one helper that asks for the same 94 by 102 preview, and the
 * English language file is loaded once and shared by the tests.
 */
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

// Width and height differ, so a preview with the two swapped would fail the size checks.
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

// Loaded from the source tree on first use and kept for the rest of the run.
const config::IniFile& english() {
    static const config::IniFile file(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    return file;
}

// -1 is FreeImage's own unknown format and keeps its upper-case name; numbers outside FreeImage's
// list, below -1 or from 26 up, get the lower-case "unknown".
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
    // Every number from FreeImage's unknown up to the first one past its list has an English text.
    for (int format = -1; format <= 26; ++format)
        EXPECT_NE(formatText(format, english()), "") << format;
    EXPECT_EQ(formatText(5, english()), "LBM,IFF");
    // In Russian the two kinds of unknown also read differently.
    EXPECT_EQ(formatText(-1, russian), "НЕИЗВЕСТНО");
    EXPECT_EQ(formatText(INT_MAX, russian), "неизвестный");
    // Both sizes take the pixel unit from the language file.
    EXPECT_EQ(dimensionLine(300, 256, russian), "300 пикс. (256 пикс.)");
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
        // A preview exists exactly when the picture loaded, so a failed inspection shows no
        // pixels.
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
    // The 2 x 2 picture stretched over 94 x 102 gives each source pixel one quarter: x 0 to 46
    // take the left column and 47 to 93 the right, while y 0 to 50 take the top row and 51 to 101
    // the bottom.
    const auto at = [&](int x, int y) {
        return preview.pixels[static_cast<std::size_t>(y * kPreviewWidth + x)];
    };
    for (int y = 0; y < kPreviewHeight; ++y) {
        for (int x = 0; x < kPreviewWidth; ++x) {
            const bool right = x >= kPreviewWidth / 2;
            const bool bottom = y >= kPreviewHeight / 2;
            const std::uint32_t expected =
                bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
            // ASSERT stops at the first wrong pixel instead of reporting thousands of them.
            ASSERT_EQ(at(x, y), expected) << x << ", " << y;
        }
    }

    // A single pixel stretched over the preview fills all of it with its colour.
    savePicture(dir.file("dot.bmp"), PictureFormat::Bmp, {{kGreen}});
    const picture::PreviewPixels dot = inspect(dir.file("dot.bmp")).preview;
    EXPECT_EQ(dot.pixels, std::vector<std::uint32_t>(dot.pixels.size(), kGreen));
    EXPECT_EQ(dot.pixels.size(), std::size_t{kPreviewWidth * kPreviewHeight});
}

TEST(FrameInspection, ReadsDimensionsBeyondTheSprayLimit) {
    testing::TempDir dir;
    // Far wider than a spray may be, yet the picture loads and its width is read; it is only
    // marked too large.
    testing::saveBlankPicture(dir.file("wide.bmp"), PictureFormat::Bmp, 98305, 1);
    const picture::FrameInspection picture = inspect(dir.file("wide.bmp"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_EQ(picture.width, 98305);
    EXPECT_TRUE(picture.tooLarge);
}

} // namespace
} // namespace tavrix::sizing
