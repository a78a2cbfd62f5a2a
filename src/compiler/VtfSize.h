#pragma once

#include "compiler/TextureFormat.h"

#include <cstdint>

namespace tavrix::compiler {

// The mip level that becomes the low-res image: the first whose sides are both at most 16.
int lowResLevelIndex(int width, int height);

// The size in bytes of the VTF file that the compiler writes for `frames` frames of width x
// height (power-of-two sides) in `format`, derived from the same rules as the writer: header,
// low-res image, then every mip level of every frame. No limit of the compiler is checked here.
std::uint64_t vtfFileSize(int width, int height, std::uint64_t frames,
                          TextureFormat format = TextureFormat::Standard);

} // namespace tavrix::compiler
