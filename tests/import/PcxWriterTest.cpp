/*
 * Tests the PCX writer. Helpers turn byte vectors into a PcxImage that views them, and table cases
 * check the run-length encoding of rows and the fixed header bytes. Images the header cannot hold
 * are refused before any encoding, and a write into a missing folder reports ENOENT. A round trip
 * writes each image to disk and reads it back, with a small decoder here and, where it accepts the
 * size, with FreeImage.
 */
#include "import/PcxWriter.h"

#include "TempDir.h"
#include "Wad3Builder.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace tavrix::import {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::span<const std::byte> asBytes(const Bytes& bytes) {
    return std::as_bytes(std::span(bytes));
}

Bytes toBytes(const std::vector<std::byte>& bytes) {
    Bytes out;
    for (std::byte b : bytes)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

PcxImage imageOf(const Bytes& pixels, std::uint32_t width, std::uint32_t height,
                 const Bytes& palette) {
    PcxImage image;
    image.pixels = asBytes(pixels);
    image.width = width;
    image.height = height;
    image.palette = asBytes(palette);
    // The palette holds three bytes per colour, so 48 palette bytes give 16 colours.
    image.colourCount = static_cast<std::uint32_t>(palette.size() / 3);
    return image;
}

// The encoded rows: what lies between the header and the palette marker.
Bytes encodedRows(const Bytes& pixels, std::uint32_t width, std::uint32_t height) {
    const Bytes palette(3, 1);
    const Bytes file = toBytes(encodePcx(imageOf(pixels, width, height, palette)).value());
    // The file is a 128-byte header, the rows, then a marker byte and 768 palette bytes (769 in
    // all). Cutting both ends leaves only the rows; the one-colour palette here is padded the same
    // way.
    return Bytes(file.begin() + 128, file.end() - 769);
}

struct RunCase {
    const char* name;
    Bytes pixels;
    std::uint32_t width;
    std::uint32_t height;
    Bytes rows;
};

Bytes repeat(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(PcxWriter, EncodesRowsByTheRunRule) {
    // A byte below 0xC0 standing alone is written as itself. A run, or any byte of 0xC0 or more,
    // gets a count byte of 0xC0 plus its length first, and a run holds at most 63 (0xFF). So 64
    // sevens give 0xFF 7 and then a lone 7, but 64 bytes of 0xC5 need 0xC1 before the last one.
    // Runs never reach across rows.
    const RunCase cases[] = {
        {"pair", {5, 5}, 2, 1, {0xC2, 5}},
        {"lone high byte", {0xC0}, 1, 1, {0xC1, 0xC0}},
        {"lone low byte", {0xBF}, 1, 1, {0xBF}},
        {"lone 0xFF", {0xFF}, 1, 1, {0xC1, 0xFF}},
        {"changing values", {1, 2, 2, 0xD0, 3}, 5, 1, {1, 0xC2, 2, 0xC1, 0xD0, 3}},
        {"63 equal", repeat(7, 63), 63, 1, {0xFF, 7}},
        {"64 equal", repeat(7, 64), 64, 1, {0xFF, 7, 7}},
        {"64 equal high", repeat(0xC5, 64), 64, 1, {0xFF, 0xC5, 0xC1, 0xC5}},
        {"126 equal", repeat(7, 126), 126, 1, {0xFF, 7, 0xFF, 7}},
        {"63 then other", concat({repeat(7, 63), {8}}), 64, 1, {0xFF, 7, 8}},
        {"runs stop at rows", {9, 9}, 1, 2, {9, 9}},
        {"rows of pairs", {4, 4, 4, 4}, 2, 2, {0xC2, 4, 0xC2, 4}},
    };
    for (const RunCase& c : cases)
        EXPECT_EQ(encodedRows(c.pixels, c.width, c.height), c.rows) << c.name;
}

TEST(PcxWriter, WritesTheHeaderAndPadsThePaletteTo256Colours) {
    const auto texture = testing::sampleTexture(5, 3, 16);
    const Bytes file = toBytes(encodePcx(imageOf(texture.pixels, 5, 3, texture.palette)).value());
    const Bytes header(file.begin(), file.begin() + 16);
    // Bytes 8 to 11 hold the last column and row as 16-bit little-endian values: 4 and 2 for this
    // 5×3 texture.
    EXPECT_EQ(header, (Bytes{10, 5, 1, 8, 0, 0, 0, 0, 4, 0, 2, 0, 92, 0, 92, 0}));
    // Byte 65 is the plane count, bytes 66 and 67 the bytes per line, and byte 68 the palette
    // type.
    EXPECT_EQ(file[65], 1);
    EXPECT_EQ(file[66], 5); // bytes per line: the odd width, not raised to even
    EXPECT_EQ(file[67], 0);
    EXPECT_EQ(file[68], 1);
    // The 49 bytes from 16 to 64 are all zero, as are the 59 bytes from 69 to the end of the
    // header.
    EXPECT_EQ(std::count(file.begin() + 16, file.begin() + 65, 0), 49);
    EXPECT_EQ(std::count(file.begin() + 69, file.begin() + 128, 0), 59);
    // The marker, the 48 palette bytes given, then 720 zero bytes to the end.
    const auto marker = file.end() - 769;
    EXPECT_EQ(*marker, 12);
    EXPECT_EQ(Bytes(marker + 1, marker + 49), texture.palette);
    // 768 palette bytes minus the 48 given leave 720 zero bytes of padding.
    EXPECT_EQ(std::count(marker + 49, file.end(), 0), 720);
}

TEST(PcxWriter, RefusesImagesThatTheHeaderCannotHoldBeforeEncoding) {
    const Bytes pixels(4, 0);
    // Room for 257 colours, so the "257 colours" case has palette bytes behind its count. Each
    // case then narrows the pixels or raises the count.
    const Bytes palette(3 * 257, 0);
    struct Case {
        const char* name;
        std::uint32_t width, height, colours;
        std::size_t pixelBytes;
    } const cases[] = {
        {"width 0", 0, 1, 1, 4},         {"height 0", 1, 0, 1, 4},
        {"width 65536", 65536, 1, 1, 4}, {"height 65537", 1, 65537, 1, 4},
        {"257 colours", 2, 2, 257, 4},   {"pixels short", 2, 2, 1, 3},
    };
    for (const Case& c : cases) {
        PcxImage image = imageOf(pixels, c.width, c.height, palette);
        image.pixels = image.pixels.first(c.pixelBytes);
        image.colourCount = c.colours;
        // checkPcxImage gives null for an image it accepts, and a reason otherwise. encodePcx must
        // fail with that same reason instead of writing anything.
        ASSERT_NE(checkPcxImage(image), nullptr) << c.name;
        const auto encoded = encodePcx(image);
        ASSERT_FALSE(encoded.ok()) << c.name << " was encoded";
        EXPECT_EQ(encoded.failure().reason, checkPcxImage(image)) << c.name;
    }
}

TEST(PcxWriter, FailsWithTheSystemCodeInAMissingFolder) {
    testing::TempDir dir;
    const Bytes pixels{1};
    const Bytes palette{1, 2, 3};
    const auto file = encodePcx(imageOf(pixels, 1, 1, palette));
    const platform::Outcome failure = writePcxFile(dir.file("missing/x.pcx"), file.value());
    ASSERT_TRUE(failure.failed());
    EXPECT_EQ(failure->error, ENOENT);
}

// A plain PCX reader for the sizes FreeImage refuses: the header's sides, the rows by the run
// rule and the palette after the marker.
struct Decoded {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Bytes pixels;
    Bytes palette;
};

Decoded decodePcx(const Bytes& file) {
    Decoded out;
    // The header holds the last column and row, so adding one gives the sides: 4 becomes 5.
    out.width = (file[8] | file[9] << 8) + 1u;
    out.height = (file[10] | file[11] << 8) + 1u;
    std::size_t at = 128;
    while (out.pixels.size() < std::size_t{out.width} * out.height) {
        std::size_t count = 1;
        // A byte of 0xC0 or more is a count, and the byte after it is the value; any lower byte is
        // one pixel. Reading stops at width × height pixels, so the byte after the rows must be
        // the marker 12.
        if (file[at] >= 0xC0)
            count = file[at++] - 0xC0u;
        out.pixels.insert(out.pixels.end(), count, file[at++]);
    }
    EXPECT_EQ(file.at(at), 12);
    // The palette is everything after the marker, checked below against the given colours padded
    // with zeros to 768 bytes.
    out.palette.assign(file.begin() + static_cast<std::ptrdiff_t>(at) + 1, file.end());
    return out;
}

// What we write reads back to exactly the pixels and colours given, also with FreeImage.
class PcxRoundTrip : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(PcxRoundTrip, ReadsBackThePixelsAndPalette) {
    const auto [width, height, colours] = GetParam();
    const auto texture = testing::sampleTexture(static_cast<std::uint32_t>(width),
                                                static_cast<std::uint32_t>(height), colours, 3);
    testing::TempDir dir;
    const PcxImage image = imageOf(texture.pixels, texture.width, texture.height, texture.palette);
    const std::string path = dir.file("round.pcx");
    ASSERT_FALSE(writePcxFile(path, encodePcx(image).value()).failed());
    const std::string written = testing::readFile(path);
    const Bytes file(written.begin(), written.end());
    // The bytes on disk equal the encoded bytes, so writing adds and changes nothing.
    EXPECT_EQ(file, toBytes(encodePcx(image).value()));

    const Decoded decoded = decodePcx(file);
    EXPECT_EQ(decoded.width, texture.width);
    EXPECT_EQ(decoded.height, texture.height);
    EXPECT_EQ(decoded.pixels, texture.pixels);
    Bytes palette = texture.palette;
    palette.resize(768);
    EXPECT_EQ(decoded.palette, palette);

    // FreeImage refuses every PCX file whose width or height is 1 (it wants left < right and
    // top < bottom), so those sizes are checked by the reader above only.
    if (width == 1 || height == 1)
        return;
    FIBITMAP* bitmap = FreeImage_Load(FIF_PCX, path.c_str(), 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 8u);
    ASSERT_EQ(FreeImage_GetWidth(bitmap), texture.width);
    ASSERT_EQ(FreeImage_GetHeight(bitmap), texture.height);
    const RGBQUAD* colourTable = FreeImage_GetPalette(bitmap);
    for (int c = 0; c < colours; ++c) {
        EXPECT_EQ(colourTable[c].rgbRed, texture.palette[3 * c]) << c;
        EXPECT_EQ(colourTable[c].rgbGreen, texture.palette[3 * c + 1]) << c;
        EXPECT_EQ(colourTable[c].rgbBlue, texture.palette[3 * c + 2]) << c;
    }
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first.
        const BYTE* row = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const Bytes got(row, row + width);
        const Bytes want(texture.pixels.begin() + y * width,
                         texture.pixels.begin() + (y + 1) * width);
        EXPECT_EQ(got, want) << "row " << y;
    }
    FreeImage_Unload(bitmap);
}

// Sizes with a side of 1 are checked by the decoder alone. 256 colours fill the palette, while 16,
// 2 and 200 colours leave padding after it.
INSTANTIATE_TEST_SUITE_P(Sizes, PcxRoundTrip,
                         ::testing::Values(std::tuple{1, 1, 16}, std::tuple{5, 3, 16},
                                           std::tuple{3, 1, 2}, std::tuple{67, 9, 256},
                                           std::tuple{128, 64, 256}, std::tuple{130, 2, 200}));

} // namespace
} // namespace tavrix::import
