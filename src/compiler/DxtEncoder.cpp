#include "compiler/DxtEncoder.h"

#include "compiler/AlphaBlock.h"
#include "compiler/ColourBlock.h"

#include <algorithm>
#include <array>
#include <cstring>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

namespace tavrix::compiler {

namespace {

using Block = PixelBlock;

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

} // namespace

std::uint64_t blockDataSize(int width, int height, BlockFormat format) {
    const std::uint64_t across = (static_cast<std::uint64_t>(width) + 3) / 4;
    const std::uint64_t down = (static_cast<std::uint64_t>(height) + 3) / 4;
    return across * down * bytesPerBlock(format);
}

std::vector<std::byte> encodeBlocks(const Image& picture, BlockFormat format) {
    std::vector<std::byte> out(blockDataSize(picture.width, picture.height, format));
    const bool withAlpha = format == BlockFormat::Dxt5;
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    for (int top = 0; top < picture.height; top += 4) {
        for (int left = 0; left < picture.width; left += 4) {
            Block block = gatherBlock(picture, left, top);
            fillTransparentPixels(block);
            if (withAlpha) {
                std::array<std::uint8_t, 16> alpha{};
                for (int i = 0; i < 16; ++i)
                    alpha[i] = block[i * 4 + 3];
                const auto alphaBlock = encodeAlphaBlock(alpha);
                std::copy(alphaBlock.begin(), alphaBlock.end(), target);
            }
            // The colour-only encoder wants constant alpha; the colour block is the same for both
            // formats.
            Block opaque = block;
            for (int i = 0; i < 16; ++i)
                opaque[i * 4 + 3] = 255;
            unsigned char* colour = target + (withAlpha ? 8 : 0);
            stb_compress_dxt_block(colour, opaque.data(), 0, STB_DXT_HIGHQUAL);
            refineColourBlock(block, withAlpha, colour);
            target += bytesPerBlock(format);
        }
    }
    return out;
}

} // namespace tavrix::compiler
