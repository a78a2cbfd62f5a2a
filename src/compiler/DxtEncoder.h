#pragma once

#include "compiler/Image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrix::compiler {

enum class BlockFormat {
    Dxt1, // colour only, 8 bytes a block
    Dxt5, // colour and 8-bit alpha, 16 bytes a block
};

// Bytes of a picture in whole 4 x 4 blocks (a side below 4 still takes a whole block).
std::uint64_t blockDataSize(int width, int height, BlockFormat format);

// Compresses the picture block by block, rows of blocks from the top. Fully transparent pixels
// take the mean colour of the visible pixels of their block first, so that whatever colour they
// carry cannot pull the block's two colours away from what is seen, and DXT5's colour is fitted
// to the visible pixels alone.
std::vector<std::byte> encodeBlocks(const Image& picture, BlockFormat format);

} // namespace tavrix::compiler
