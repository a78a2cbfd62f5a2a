/*
 * Writes small test pictures through FreeImage. savePicture fills a 24-bit bitmap from rows given
 * top first, then saves it in the requested format; for GIF it first reduces the bitmap to a
 * palette.
 */
#include "PictureFiles.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <memory>

namespace tavrix::testing {

namespace {

// Unloads the bitmap when the owning unique_ptr goes, including on the early returns of a failed
// ASSERT.
struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

} // namespace

void savePicture(const std::string& path, PictureFormat format,
                 const std::vector<std::vector<std::uint32_t>>& rows) {
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row; every row must be at least this long.
    const int width = static_cast<int>(rows.front().size());
    const Bitmap bitmap(FreeImage_Allocate(width, height, 24));
    ASSERT_TRUE(bitmap);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour =
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            RGBQUAD quad{};
            quad.rgbRed = static_cast<BYTE>(colour >> 16);
            quad.rgbGreen = static_cast<BYTE>(colour >> 8);
            // Alpha is dropped because the bitmap has 24 bits, so 0xffff0000 and 0x00ff0000 both
            // come out red.
            quad.rgbBlue = static_cast<BYTE>(colour);
            // FreeImage keeps the bottom row first.
            FreeImage_SetPixelColor(bitmap.get(), static_cast<unsigned>(x),
                                    static_cast<unsigned>(height - 1 - y), &quad);
        }
    }
    // PictureFormat's values are FreeImage's format numbers, so the cast gives the
    // FREE_IMAGE_FORMAT directly.
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(format);
    if (format == PictureFormat::Gif) {
        // GIF holds palette pictures only, so the 24-bit bitmap is reduced to a palette with Wu's
        // quantizer before saving.
        const Bitmap indexed(FreeImage_ColorQuantize(bitmap.get(), FIQ_WUQUANT));
        ASSERT_TRUE(indexed);
        ASSERT_TRUE(FreeImage_Save(fif, indexed.get(), path.c_str(), 0)) << path;
        return;
    }
    ASSERT_TRUE(FreeImage_Save(fif, bitmap.get(), path.c_str(), 0)) << path;
}

void saveBlankPicture(const std::string& path, PictureFormat format, int width, int height) {
    savePicture(path, format,
                std::vector<std::vector<std::uint32_t>>(
                    static_cast<std::size_t>(height),
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width), kWhite)));
}

} // namespace tavrix::testing
