/*
 * Checks decodeTargaPixels against FreeImage's own reading of the same files. FreeImage builds and
 * saves 8-bit palette pictures (coloured or grey), 16-bit 5-5-5, 24-bit and 32-bit pictures, each
 * both uncompressed and run-length encoded. Each file must pass readTargaHeader and checkTarga
 * before decoding. The second test cuts a file short inside its pixel data and expects the
 * kTargaTruncated reason instead of a read past the end.
 */
#include "compiler/TargaDecoder.h"

#include "compiler/TargaCheck.h"
#include "decoder/FreeImageBitmap.h"

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tavrix::compiler {
namespace {

using decoder::FreeImageBitmap;
using decoder::FreeImageMemory;

// A picture of every kind the decoder reads, made and saved by the image library.
FreeImageBitmap makeBitmap(int bits, bool grey, int width, int height) {
    // 16-bit pictures are allocated with explicit 5-5-5 masks. Other depths use FreeImage's
    // defaults.
    FreeImageBitmap bitmap(bits == 16 ? FreeImage_Allocate(width, height, 16, FI16_555_RED_MASK,
                                                           FI16_555_GREEN_MASK, FI16_555_BLUE_MASK)
                                      : FreeImage_Allocate(width, height, bits));
    if (bits == 8) {
        RGBQUAD* palette = FreeImage_GetPalette(bitmap.get());
        for (int i = 0; i < 256; ++i) {
            // RGBQUAD stores blue, green, red and a reserved byte in that order. The grey palette
            // is a ramp, and the coloured one spreads its entries with i * 37 % 256.
            const auto value = static_cast<BYTE>(grey ? i : i * 37 % 256);
            palette[i] = {value, grey ? value : static_cast<BYTE>(255 - i),
                          grey ? value : static_cast<BYTE>(i), 0};
        }
    }
    // Bytes per pixel, so that row filling below covers the full width at each depth.
    const unsigned bytes = static_cast<unsigned>(bits) / 8;
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap.get(), y);
        // Runs of equal pixels beside changing ones, so that run-length data has both packets.
        for (unsigned i = 0; i < width * bytes; ++i)
            row[i] = static_cast<BYTE>(i / bytes < 5 ? 200 : (i * 29 + y * 13) % 256);
    }
    return bitmap;
}

std::vector<std::byte> saveTarga(FIBITMAP* bitmap, int flags) {
    // A stream opened with no buffer grows as FreeImage writes to it. The vector built from the
    // acquired range copies the bytes before the stream is released at return.
    const FreeImageMemory memory(FreeImage_OpenMemory(nullptr, 0));
    EXPECT_TRUE(FreeImage_SaveToMemory(FIF_TARGA, bitmap, memory.get(), flags));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory.get(), &data, &size);
    const auto* first = reinterpret_cast<const std::byte*>(data);
    return {first, first + size};
}

// The image library's own reading of the same file, top row first.
Image referenceDecode(const std::vector<std::byte>& file) {
    // The const_cast only satisfies FreeImage's non-const parameter. The stream is used for
    // reading.
    const FreeImageMemory memory(
        FreeImage_OpenMemory(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(file.data())),
                             static_cast<DWORD>(file.size())));
    const FreeImageBitmap loaded(FreeImage_LoadFromMemory(FIF_TARGA, memory.get(), 0));
    // Converting every kind to 32 bits gives one pixel layout to copy from.
    const FreeImageBitmap wide(FreeImage_ConvertTo32Bits(loaded.get()));
    Image image(static_cast<int>(FreeImage_GetWidth(wide.get())),
                static_cast<int>(FreeImage_GetHeight(wide.get())));
    for (int y = 0; y < image.height; ++y) {
        // FreeImage's scanline 0 is the bottom row, so the row index is flipped to give the
        // top-first order Image uses.
        const BYTE* row = FreeImage_GetScanLine(wide.get(), image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const BYTE* pixel = row + 4 * x;
            std::uint8_t* target = image.pixel(x, y);
            // The FI_RGBA index macros give the channel positions in FreeImage's byte order.
            target[0] = pixel[FI_RGBA_RED];
            target[1] = pixel[FI_RGBA_GREEN];
            target[2] = pixel[FI_RGBA_BLUE];
            target[3] = pixel[FI_RGBA_ALPHA];
        }
    }
    return image;
}

TEST(TargaDecoder, ReadsEveryKindAsTheImageLibraryDoes) {
    const struct {
        int bits;
        bool grey;
        int tolerance; // 5-bit channels are widened with a different rounding
    } kinds[] = {{8, false, 0}, {8, true, 0}, {16, false, 1}, {24, false, 0}, {32, false, 0}};
    for (const auto& kind : kinds) {
        // Every kind is saved both plain and run-length encoded, so both data paths of the decoder
        // are exercised.
        for (const int flags : {TARGA_DEFAULT, TARGA_SAVE_RLE}) {
            const FreeImageBitmap bitmap = makeBitmap(kind.bits, kind.grey, 13, 7);
            const std::vector<std::byte> file = saveTarga(bitmap.get(), flags);
            SCOPED_TRACE(testing::Message()
                         << kind.bits << " bits, grey " << kind.grey << ", flags " << flags);
            const auto header = readTargaHeader(file);
            ASSERT_TRUE(header.ok()) << header.failure().reason;
            ASSERT_TRUE(checkTarga(file).ok()) << checkTarga(file).failure().reason;
            const auto decoded = decodeTargaPixels(header.value(), file);
            ASSERT_TRUE(decoded.ok()) << decoded.failure().reason;
            const Image* ours = &decoded.value();
            const Image reference = referenceDecode(file);
            ASSERT_EQ(ours->width, reference.width);
            ASSERT_EQ(ours->height, reference.height);
            // Both bytes promote to int before the subtraction, so std::abs sees a signed
            // difference.
            for (std::size_t i = 0; i < ours->rgba.size(); ++i)
                ASSERT_LE(std::abs(ours->rgba[i] - reference.rgba[i]), kind.tolerance)
                    << "byte " << i;
        }
    }
}

TEST(TargaDecoder, RefusesDataCutShortInsteadOfReadingPastIt) {
    const FreeImageBitmap bitmap = makeBitmap(24, false, 13, 7);
    for (const int flags : {TARGA_DEFAULT, TARGA_SAVE_RLE}) {
        std::vector<std::byte> file = saveTarga(bitmap.get(), flags);
        // Without the footer, and then one byte short of the last pixel.
        file.resize(file.size() - 26 - 1);
        const auto header = readTargaHeader(file);
        ASSERT_TRUE(header.ok());
        const auto decoded = decodeTargaPixels(header.value(), file);
        ASSERT_FALSE(decoded.ok()) << "flags " << flags;
        EXPECT_EQ(decoded.failure().reason, kTargaTruncated);
    }
}

} // namespace
} // namespace tavrix::compiler
