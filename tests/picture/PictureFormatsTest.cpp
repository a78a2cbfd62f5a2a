#include "compiler/TargaLoader.h"
#include "picture/FramePicture.h"
#include "picture/PictureHeader.h"

#include "HeifMaking.h"
#include "PictureMaking.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace tavrix::picture {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;
// JPEG and lossy WebP blur the colours a little; a turned picture or swapped channels are off
// by the whole range.
constexpr int kTolerance = 48;

// A picture file as players have them, made from the picture of quarters.
struct FormatCase {
    std::string name;
    std::string file;
    int format;
    std::function<bool(const std::string& base, const std::string& file)> make;
    bool grey = false; // made from the grey quarters
};

using Maker = std::function<bool(const std::string& base, const std::string& file)>;

// ImageMagick's conversion of the picture; a last option ending in ':' ("PNG24:") is put before
// the file's name, where it names the format written.
Maker converted(std::vector<std::string> options) {
    return [options](const std::string& base, const std::string& file) {
        std::vector<std::string> arguments{base};
        arguments.insert(arguments.end(), options.begin(), options.end());
        if (!options.empty() && options.back().back() == ':')
            arguments.back() += file;
        else
            arguments.push_back(file);
        return testing::imageMagick(arguments);
    };
}

// FreeImage's own writing of the picture in the format.
Maker resaved(FREE_IMAGE_FORMAT format) {
    return [format](const std::string& base, const std::string& file) {
        FIBITMAP* picture = FreeImage_Load(FIF_PNG, base.c_str(), 0);
        const bool saved = picture != nullptr && FreeImage_Save(format, picture, file.c_str(), 0);
        FreeImage_Unload(picture);
        return saved;
    };
}

// libheif's writing of the picture as a phone stores it: turned a quarter with the rotation
// (irot) that shows it upright, or stored upright.
Maker heif(bool avif, bool turned) {
    return [=](const std::string&, const std::string& file) {
        return testing::writeQuartersHeif(file, kWidth, kHeight, avif, turned);
    };
}

Maker bmp(int header, int bits, bool topRowFirst = false) {
    return [=](const std::string&, const std::string& file) {
        testing::writeQuartersBmp(file, header, bits, kWidth, kHeight, topRowFirst);
        return true;
    };
}

// A phone's photo: stored turned a quarter to the left, with the EXIF orientation 6 that turns
// it a quarter to the right to show it.
bool turnedPhoto(const std::string& base, const std::string& file) {
    if (!testing::imageMagick({base, "-rotate", "-90", "-quality", "95", file}))
        return false;
    testing::writeFile(file, testing::withExifOrientation(testing::readFile(file), 6));
    return true;
}

std::vector<FormatCase> formatCases() {
    return {
        {"BMP 40-byte header, 24 bits", "v3-24.bmp", FIF_BMP, bmp(40, 24)},
        {"BMP 40-byte header, 32 bits with masks", "v3-32.bmp", FIF_BMP, bmp(40, 32)},
        {"BMP 40-byte header, top row first", "v3-top.bmp", FIF_BMP, bmp(40, 24, true)},
        {"BMP 108-byte header, 24 bits", "v4-24.bmp", FIF_BMP, bmp(108, 24)},
        {"BMP 108-byte header, 32 bits with masks", "v4-32.bmp", FIF_BMP, bmp(108, 32)},
        {"BMP 124-byte header, 24 bits", "v5-24.bmp", FIF_BMP, bmp(124, 24)},
        {"BMP 124-byte header, 32 bits with masks", "v5-32.bmp", FIF_BMP, bmp(124, 32)},
        {"BMP 124-byte header, 16 bits 5-6-5", "v5-16.bmp", FIF_BMP, bmp(124, 16)},
        {"BMP 124-byte header by ImageMagick", "magick.bmp", FIF_BMP, converted({})},
        {"PNG 8 bits", "rgb8.png", FIF_PNG, converted({"PNG24:"})},
        {"PNG 16 bits", "rgb16.png", FIF_PNG, converted({"-depth", "16", "PNG48:"})},
        {"PNG 16-bit grey", "grey16.png", FIF_PNG,
         converted({"-define", "png:bit-depth=16", "-define", "png:color-type=0"}), true},
        {"PNG palette", "palette.png", FIF_PNG, converted({"PNG8:"})},
        {"PNG grey with alpha", "grey-alpha.png", FIF_PNG,
         converted({"-alpha", "on", "-define", "png:color-type=4"}), true},
        {"PNG interlaced", "interlaced.png", FIF_PNG, converted({"-interlace", "PNG", "PNG24:"})},
        {"JPEG baseline", "baseline.jpg", FIF_JPEG, converted({"-quality", "95"})},
        {"JPEG progressive", "progressive.jpg", FIF_JPEG,
         converted({"-quality", "95", "-interlace", "JPEG"})},
        {"JPEG CMYK", "cmyk.jpg", FIF_JPEG, converted({"-quality", "95", "-colorspace", "CMYK"})},
        {"JPEG EXIF-rotated", "turned.jpg", FIF_JPEG, turnedPhoto},
        {"WebP", "picture.webp", FIF_WEBP, converted({"-quality", "90"})},
        {"WebP lossless", "lossless.webp", FIF_WEBP, converted({"-define", "webp:lossless=true"})},
        {"WebP with alpha", "alpha.webp", FIF_WEBP,
         converted({"-alpha", "set", "-define", "webp:alpha-quality=100"})},
        {"TIFF plain", "plain.tif", FIF_TIFF, converted({"-compress", "None"})},
        {"TIFF LZW", "lzw.tif", FIF_TIFF, converted({"-compress", "LZW"})},
        {"PSD", "picture.psd", FIF_PSD, converted({})},
        // ImageMagick 6 writes Targa rows top first under a header that says bottom first.
        {"Targa", "picture.tga", FIF_TARGA, resaved(FIF_TARGA)},
        {"GIF", "picture.gif", FIF_GIF, converted({})},
        {"ICO", "picture.ico", FIF_ICO, converted({})},
        {"PCX", "picture.pcx", FIF_PCX, converted({})},
        {"HEIC", "upright.heic", kHeicFormat, heif(false, false)},
        {"HEIC turned by its rotation", "turned.heic", kHeicFormat, heif(false, true)},
        {"AVIF", "upright.avif", kAvifFormat, heif(true, false)},
        {"AVIF turned by its rotation", "turned.avif", kAvifFormat, heif(true, true)},
    };
}

// The colours at the middle of the four quarters, each as far as `kTolerance` from the
// expected; a description of every difference.
std::string quarterDifferences(const compiler::Image& image, bool grey) {
    std::string differences;
    for (const int y : {kHeight / 4, 3 * kHeight / 4}) {
        for (const int x : {kWidth / 4, 3 * kWidth / 4}) {
            const std::uint32_t expected = testing::quarterColour(x, y, kWidth, kHeight, grey);
            const std::uint8_t* pixel = image.pixel(x, y);
            bool same = pixel[3] == 255;
            for (int c = 0; c < 3; ++c) {
                const int want = static_cast<int>((expected >> (16 - 8 * c)) & 0xFF);
                same = same && std::abs(pixel[c] - want) <= kTolerance;
            }
            if (!same) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d) is %d %d %d %d, expected %08x; ", x, y,
                              pixel[0], pixel[1], pixel[2], pixel[3], expected);
                differences += text;
            }
        }
    }
    return differences;
}

// Each picture is read from its header at its upright size, decoded, and prepared for the
// compiler as the builds prepare it; the quarters must come out where they belong.
TEST(PictureFormats, EveryCommonPictureIsReadUprightAndPreparedForTheCompiler) {
    const testing::TempDir dir;
    const std::string colours = dir.file("colours.png");
    const std::string greys = dir.file("greys.png");
    testing::writeQuarters(colours, kWidth, kHeight);
    testing::writeQuarters(greys, kWidth, kHeight, true);
    for (const FormatCase& c : formatCases()) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.file(c.file);
        ASSERT_TRUE(c.make(c.grey ? greys : colours, file));
        const PictureHeader header = readPictureHeader(file);
        ASSERT_FALSE(header.problem) << header.problem->line();
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.width, kWidth);
        EXPECT_EQ(header.height, kHeight);

        const auto image = loadFrameImage(file);
        ASSERT_TRUE(image.ok()) << image.failure().line();
        const std::string targa = dir.file(c.file + ".tga");
        ASSERT_FALSE(writeFrameTarga(image.value(), kWidth, kHeight, targa).failed());
        const auto prepared = compiler::loadTarga(targa);
        ASSERT_TRUE(prepared.ok()) << prepared.failure().line();
        EXPECT_EQ(quarterDifferences(prepared.value(), c.grey), "");
    }
}

} // namespace
} // namespace tavrix::picture
