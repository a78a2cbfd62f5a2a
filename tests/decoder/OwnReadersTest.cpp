// Our own readers of the decoder, which the Windows build uses where WIC has none (PCX) or does
// not turn the picture (EXIF orientation): the same pictures must give the pixels the Linux
// build's decoder gives.
#include "decoder/Orientation.h"
#include "decoder/PictureDecoding.h"
#include "import/PcxWriter.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <array>
#include <utility>

namespace tavrix::decoder {
namespace {

compiler::Image numbered(int width, int height) {
    compiler::Image image(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = static_cast<std::uint8_t>(i * 7);
    return image;
}

// Where the stored top-left and top-right pixels stand in the upright picture, as the EXIF
// standard draws each orientation; 0 and 9 are not orientations and change nothing.
TEST(OwnReaders, OrientationTurnsAsExifDrawsIt) {
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    const struct {
        int orientation;
        Corner topLeft;
        Corner topRight;
    } cases[] = {
        {0, TopLeft, TopRight},       {1, TopLeft, TopRight},       {2, TopRight, TopLeft},
        {3, BottomRight, BottomLeft}, {4, BottomLeft, BottomRight}, {5, TopLeft, BottomLeft},
        {6, TopRight, BottomRight},   {7, BottomRight, TopRight},   {8, BottomLeft, TopLeft},
        {9, TopLeft, TopRight},
    };
    const compiler::Image stored = numbered(3, 2);
    for (const auto& c : cases) {
        const compiler::Image upright = uprightImage(stored, c.orientation);
        const bool turned = c.orientation >= 5 && c.orientation <= 8;
        ASSERT_EQ(upright.width, turned ? 2 : 3) << c.orientation;
        const auto at = [&upright](Corner corner) {
            const int x = corner == TopLeft || corner == BottomLeft ? 0 : upright.width - 1;
            const int y = corner == TopLeft || corner == TopRight ? 0 : upright.height - 1;
            return std::array<std::uint8_t, 4>{upright.pixel(x, y)[0], upright.pixel(x, y)[1],
                                               upright.pixel(x, y)[2], upright.pixel(x, y)[3]};
        };
        const auto storedAt = [&stored](int x) {
            return std::array<std::uint8_t, 4>{stored.pixel(x, 0)[0], stored.pixel(x, 0)[1],
                                               stored.pixel(x, 0)[2], stored.pixel(x, 0)[3]};
        };
        EXPECT_EQ(at(c.topLeft), storedAt(0)) << c.orientation;
        EXPECT_EQ(at(c.topRight), storedAt(2)) << c.orientation;
    }
}

// FreeImage's reading of a PCX file, as the Linux decoder gives it.
compiler::Image freeImagePcx(platform::Bytes file) {
    FIMEMORY* memory =
        FreeImage_OpenMemory(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(file.data())),
                             static_cast<DWORD>(file.size()));
    FIBITMAP* loaded = FreeImage_LoadFromMemory(FIF_PCX, memory, 0);
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(loaded);
    const int width = static_cast<int>(FreeImage_GetWidth(converted));
    const int height = static_cast<int>(FreeImage_GetHeight(converted));
    compiler::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(converted, height - 1 - y);
        for (int x = 0; x < width; ++x, row += 4) {
            std::uint8_t* out = image.pixel(x, y);
            out[0] = row[FI_RGBA_RED];
            out[1] = row[FI_RGBA_GREEN];
            out[2] = row[FI_RGBA_BLUE];
            out[3] = row[FI_RGBA_ALPHA];
        }
    }
    FreeImage_Unload(converted);
    FreeImage_Unload(loaded);
    FreeImage_CloseMemory(memory);
    return image;
}

// The PCX files Tavrix's WAD import writes, of odd and even widths (PCX pads lines to even
// lengths) and with long runs, give their palette's colours, as FreeImage reads them wherever it
// reads them (it refuses a picture of one pixel); a cut file is refused.
TEST(OwnReaders, PcxGivesWhatFreeImageGives) {
    std::array<std::byte, 768> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<std::byte>(i * 5 + 3);
    for (const auto& [width, height] : {std::pair{1u, 1u}, {7u, 3u}, {64u, 64u}, {129u, 5u}}) {
        std::vector<std::byte> indices(width * height);
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<std::byte>(i % 97 < 40 ? 9 : i % 251);
        const auto file = import::encodePcx({indices, width, height, palette, 256});
        ASSERT_TRUE(file.ok());
        std::vector<std::uint8_t> expected;
        for (const std::byte index : indices) {
            for (std::size_t channel = 0; channel < 3; ++channel)
                expected.push_back(std::to_integer<std::uint8_t>(
                    palette[std::to_integer<std::size_t>(index) * 3 + channel]));
            expected.push_back(255);
        }
        const auto ours = decodePcx(file.value());
        ASSERT_TRUE(ours.ok()) << ours.failure().line();
        EXPECT_EQ(ours.value().rgba, expected) << width << " x " << height;
        if (const auto theirs = freeImagePcx(file.value()); !theirs.rgba.empty()) {
            EXPECT_EQ(ours.value().rgba, theirs.rgba) << width << " x " << height;
        }

        const platform::Bytes cut = platform::Bytes(file.value()).first(file.value().size() / 2);
        EXPECT_FALSE(decodePcx(cut).ok()) << width << " x " << height;
    }
}

} // namespace
} // namespace tavrix::decoder
