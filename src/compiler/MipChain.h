#pragma once

#include "compiler/Image.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace tavrix::compiler {

// Number of mip levels from the full size down to 1 x 1: floor(log2(larger side)) + 1.
int mipLevelCount(int width, int height);

// The next smaller level: each pixel is the 2 x 2 box average of the level above (a 1 x 2 or
// 2 x 1 box once a side is 1), colour averaged in linear light and weighted by alpha (a fully
// transparent box takes the plain mean), alpha averaged as it is.
Image halveImage(const Image& level);

// Every level from the picture itself (level 0) down to 1 x 1, or only the first `most` of them.
// Sides are powers of two.
std::vector<Image> buildMipChain(Image picture,
                                 std::size_t most = std::numeric_limits<std::size_t>::max());

} // namespace tavrix::compiler
