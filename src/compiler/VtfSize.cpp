/*
 * Predicts the byte size of the VTF file the writer produces by walking the same halving mip
 * chain. It sums each level's encoded size for one frame, multiplies that by the frame count, and
 * adds the header and a DXT1 low-res image taken from the level that lowResLevelIndex picks.
 */
#include "compiler/VtfSize.h"

#include "compiler/LevelCodec.h"
#include "compiler/MipChain.h"
#include "compiler/VtfFormat.h"

#include <algorithm>

namespace tavrix::compiler {

int lowResLevelIndex(int width, int height) {
    int level = 0;
    // Each pass halves both sides, never below 1, until neither exceeds the limit; with a limit of
    // 16, 256 x 64 goes 128 x 32, 64 x 16, 32 x 8, 16 x 4, giving level 4.
    while (width > vtf::kLowResLargestSide || height > vtf::kLowResLargestSide) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++level;
    }
    return level;
}

std::uint64_t vtfFileSize(int width, int height, std::uint64_t frames,
                          TextureFormat textureFormat) {
    const std::uint32_t format = highResFormatFor(width, height, textureFormat);
    std::uint64_t perFrame = 0;
    int levelWidth = width;
    int levelHeight = height;
    int lowResWidth = width;
    int lowResHeight = height;
    const int lowResLevel = lowResLevelIndex(width, height);
    const int levels = mipLevelCount(width, height);
    for (int level = 0; level < levels; ++level) {
        // If the chain ends before lowResLevel, the low-res sides stay at the full width and
        // height.
        if (level == lowResLevel) {
            lowResWidth = levelWidth;
            lowResHeight = levelHeight;
        }
        // A level whose size levelDataSize cannot give adds nothing rather than failing.
        perFrame += levelDataSize(levelWidth, levelHeight, format).value_or(0);
        levelWidth = std::max(1, levelWidth / 2);
        levelHeight = std::max(1, levelHeight / 2);
    }
    const std::uint64_t lowRes =
        levelDataSize(lowResWidth, lowResHeight, vtf::kFormatDxt1).value_or(0);
    // The low-res image is stored once; only the mip data repeats per frame.
    return vtf::kHeaderSize + lowRes + perFrame * frames;
}

} // namespace tavrix::compiler
