#include "compiler/DxtEncoder.h"

#include "compiler/AlphaBlock.h"
#include "compiler/ColourBlock.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <thread>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

namespace tavrix::compiler {

namespace {

using Block = PixelBlock;

// Below this many rows of blocks a second thread costs more than it saves.
constexpr int kRowsWorthASecondThread = 16;

// Pictures of at most this many blocks get the thorough alpha search.
constexpr std::uint64_t kBlocksForThoroughSearch = 16;

std::uint64_t blockCount(int width, int height) {
    const std::uint64_t across = (static_cast<std::uint64_t>(width) + 3) / 4;
    const std::uint64_t down = (static_cast<std::uint64_t>(height) + 3) / 4;
    return across * down;
}

std::uint64_t bytesPerBlock(BlockFormat format) {
    return format == BlockFormat::Dxt1 ? 8 : 16;
}

// The 4 x 4 pixels from (left, top); a picture smaller than the block repeats its edge pixels.
Block gatherBlock(const Image& picture, int left, int top) {
    Block block{};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int sx = std::min(left + x, picture.width - 1);
            const int sy = std::min(top + y, picture.height - 1);
            std::memcpy(&block[(y * 4 + x) * 4], picture.pixel(sx, sy), 4);
        }
    }
    return block;
}

void fillTransparentPixels(Block& block) {
    int sum[3] = {0, 0, 0};
    int visible = 0;
    for (int i = 0; i < 16; ++i) {
        if (block[i * 4 + 3] == 0)
            continue;
        for (int c = 0; c < 3; ++c)
            sum[c] += block[i * 4 + c];
        ++visible;
    }
    if (visible == 0 || visible == 16)
        return;
    for (int i = 0; i < 16; ++i) {
        if (block[i * 4 + 3] != 0)
            continue;
        for (int c = 0; c < 3; ++c)
            block[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + visible / 2) / visible);
    }
}

// One block, DXT5's alpha half first; the colour half is the same in both formats.
void encodeBlock(Block block, bool withAlpha, AlphaSearch search, unsigned char* target) {
    fillTransparentPixels(block);
    if (withAlpha) {
        std::array<std::uint8_t, 16> alpha{};
        for (int i = 0; i < 16; ++i)
            alpha[i] = block[i * 4 + 3];
        const auto alphaBlock = encodeAlphaBlock(alpha, search);
        std::copy(alphaBlock.begin(), alphaBlock.end(), target);
    }
    Block opaque = block; // the colour-only encoder wants constant alpha
    for (int i = 0; i < 16; ++i)
        opaque[i * 4 + 3] = 255;
    unsigned char* colour = target + (withAlpha ? 8 : 0);
    stb_compress_dxt_block(colour, opaque.data(), 0, STB_DXT_HIGHQUAL);
    refineColourBlock(block, withAlpha, colour);
}

// Block rows [first, end) of the picture into `target`, which holds those rows.
void encodeRows(const Image& picture, BlockFormat format, int first, int end,
                unsigned char* target) {
    // The smallest levels have few blocks, each standing for much of the picture.
    const AlphaSearch search = blockCount(picture.width, picture.height) <= kBlocksForThoroughSearch
                                   ? AlphaSearch::Thorough
                                   : AlphaSearch::Quick;
    for (int top = first * 4; top < end * 4; top += 4) {
        for (int left = 0; left < picture.width; left += 4) {
            encodeBlock(gatherBlock(picture, left, top), format == BlockFormat::Dxt5, search,
                        target);
            target += bytesPerBlock(format);
        }
    }
}

} // namespace

std::uint64_t blockDataSize(int width, int height, BlockFormat format) {
    return blockCount(width, height) * bytesPerBlock(format);
}

std::vector<std::byte> encodeBlocks(const Image& picture, BlockFormat format) {
    std::vector<std::byte> out(blockDataSize(picture.width, picture.height, format));
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    const int rows = (picture.height + 3) / 4;
    const int half = rows / 2;
    // Each block stands alone, so a large picture's lower half can be encoded beside the upper
    // one with the same bytes as a result.
    if (rows >= kRowsWorthASecondThread && std::thread::hardware_concurrency() > 1) {
        try {
            const std::uint64_t rowBytes = blockDataSize(picture.width, 4, format);
            std::jthread lower(
                [&] { encodeRows(picture, format, half, rows, target + half * rowBytes); });
            encodeRows(picture, format, 0, half, target);
            return out;
        } catch (const std::system_error&) {
            // No second thread to be had: all of it here.
        }
    }
    encodeRows(picture, format, 0, rows, target);
    return out;
}

} // namespace tavrix::compiler
