#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

#include <vector>

namespace tavrix::compiler {

// The mip levels a far picture shows in a fading spray of width x height, from `firstLevel` on,
// smallest last: the far picture reduced with the mip filter from its own size to each level's.
// Its sides must be powers of two and it must reduce to level `firstLevel`'s size exactly (that
// size, or the same shape two, four ... times larger). `firstLevel` must be a level the spray
// has. The failure names no file.
platform::Result<std::vector<Image>> fadeLevels(Image far, int width, int height, int firstLevel);

} // namespace tavrix::compiler
