#pragma once

#include <cstdint>

namespace tavrix::compiler {

// The high-res format of a texture of this size: DXT5, or BGRA8888 when the largest level has
// no whole 4 x 4 block.
std::uint32_t highResFormatFor(int width, int height);

// The mip level that becomes the low-res image: the first whose sides are both at most 16.
int lowResLevelIndex(int width, int height);

// The size in bytes of the VTF file that the compiler writes for `frames` frames of width x
// height (power-of-two sides), derived from the same rules as the writer: header, low-res image,
// then every mip level of every frame. No limit of the compiler is checked here.
std::uint64_t vtfFileSize(int width, int height, std::uint64_t frames);

} // namespace tavrix::compiler
