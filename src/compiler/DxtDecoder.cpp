/*
 * Decodes DXT1 or DXT5 data by walking the picture in 4 x 4 steps and handing each block's bytes
 * to decodeBlock. decodeBlock reads the two 16-bit endpoint colours and the 32 bits of 2-bit
 * colour indices, all little-endian, and builds a four-entry palette from them. For DXT5 it also
 * builds an eight-entry alpha palette from the first 8 bytes. Each block pixel then takes its
 * palette entry, and pixels that fall outside the picture are skipped.
 */
#include "compiler/DxtDecoder.h"

#include <algorithm>
#include <array>

namespace tavrix::compiler {

namespace {

using Palette = std::array<std::array<std::uint8_t, 4>, 4>;

// Reads up to 4 bytes as a little-endian number; for example, bytes 0x34, 0x12 give 0x1234.
std::uint32_t littleEndian(platform::Bytes bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

// A 5:6:5 colour widened to 8 bits a channel, the top bits repeated below.
std::array<std::uint8_t, 4> widen(std::uint32_t packed) {
    // Worked example: a red field of 31 widens to 248 | 7 = 255, and 16 widens to 128 | 4 = 132,
    // so the endpoints 0 and full map to 0 and 255.
    const std::uint32_t r = (packed >> 11) & 0x1F, g = (packed >> 5) & 0x3F, b = packed & 0x1F;
    return {std::uint8_t((r << 3) | (r >> 2)), std::uint8_t((g << 2) | (g >> 4)),
            std::uint8_t((b << 3) | (b >> 2)), 255};
}

// The four colours of a colour block. DXT1 with a first colour not above the second has three
// colours and transparent black; DXT5's colour part always has four.
Palette colourPalette(std::uint32_t first, std::uint32_t second, bool threeColours) {
    Palette palette{widen(first), widen(second), {}, {}};
    for (int c = 0; c < 3; ++c) {
        const int a = palette[0][c], b = palette[1][c];
        // Integer division rounds down. With a = 255 and b = 0, the four-colour mode gives 170 and
        // 85, and the three-colour mode gives 127 plus black.
        palette[2][c] = std::uint8_t(threeColours ? (a + b) / 2 : (2 * a + b) / 3);
        palette[3][c] = std::uint8_t(threeColours ? 0 : (a + 2 * b) / 3);
    }
    palette[2][3] = 255;
    palette[3][3] = threeColours ? 0 : 255;
    return palette;
}

// The eight alpha values of a DXT5 alpha block.
std::array<std::uint8_t, 8> alphaPalette(int first, int second) {
    std::array<std::uint8_t, 8> alpha{std::uint8_t(first), std::uint8_t(second)};
    // When first > second there are six interpolated steps in sevenths; first = 200, second = 60
    // gives 180 at i = 1. Otherwise there are four steps in fifths, then 0 and 255.
    if (first > second) {
        for (int i = 1; i < 7; ++i)
            alpha[1 + i] = std::uint8_t(((7 - i) * first + i * second) / 7);
        return alpha;
    }
    for (int i = 1; i < 5; ++i)
        alpha[1 + i] = std::uint8_t(((5 - i) * first + i * second) / 5);
    alpha[6] = 0;
    alpha[7] = 255;
    return alpha;
}

void decodeBlock(platform::Bytes block, Image& picture, int left, int top, BlockFormat format) {
    const bool dxt5 = format == BlockFormat::Dxt5;
    // A DXT5 block holds its alpha half in bytes 0 to 7 and its colour half in bytes 8 to 15.
    const platform::Bytes colour = block.subspan(dxt5 ? 8 : 0, 8);
    const std::uint32_t first = littleEndian(colour, 0, 2);
    const std::uint32_t second = littleEndian(colour, 2, 2);
    // The comparison is on the packed 16-bit values, not on the widened colours.
    const Palette palette = colourPalette(first, second, !dxt5 && first <= second);
    const std::uint32_t indices = littleEndian(colour, 4, 4);
    std::array<std::uint8_t, 8> alpha{};
    std::uint64_t alphaIndices = 0;
    if (dxt5) {
        alpha = alphaPalette(int(block[0]), int(block[1]));
        // The 16 alpha indices of 3 bits each fill 48 bits, from byte 2 to byte 7. They are read
        // as two 24-bit halves because littleEndian returns only 32 bits.
        alphaIndices = littleEndian(block, 2, 3) | (std::uint64_t(littleEndian(block, 5, 3)) << 24);
    }
    for (int i = 0; i < 16; ++i) {
        const int x = left + i % 4, y = top + i / 4;
        // On the right and bottom edges a block can overhang the picture. For a picture 6 wide,
        // the block at left 4 writes only x = 4 and x = 5.
        if (x >= picture.width || y >= picture.height)
            continue;
        std::uint8_t* pixel = picture.pixel(x, y);
        const auto& chosen = palette[(indices >> (2 * i)) & 3];
        std::copy(chosen.begin(), chosen.end(), pixel);
        // DXT1 keeps the palette's alpha, which is 0 only for index 3 in three-colour mode; DXT5
        // replaces it.
        if (dxt5)
            pixel[3] = alpha[(alphaIndices >> (3 * i)) & 7];
    }
}

} // namespace

void decodeBlocks(platform::Bytes data, Image& picture, BlockFormat format) {
    const std::size_t blockBytes = format == BlockFormat::Dxt1 ? 8 : 16;
    std::size_t at = 0;
    for (int top = 0; top < picture.height; top += 4) {
        for (int left = 0; left < picture.width; left += 4) {
            // This counts the bytes left without unsigned underflow. Decoding stops at the first
            // block that is not whole.
            if (data.size() - std::min(at, data.size()) < blockBytes)
                return;
            decodeBlock(data.subspan(at, blockBytes), picture, left, top, format);
            at += blockBytes;
        }
    }
}

} // namespace tavrix::compiler
