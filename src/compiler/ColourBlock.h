#pragma once

#include <array>
#include <cstdint>

namespace tavrix::compiler {

// A 4 x 4 block's pixels, R, G, B, A each, rows from the top.
using PixelBlock = std::array<std::uint8_t, 64>;

// Improves an encoded 8-byte DXT colour block (always in the four-colour mode) for the pixels it
// stands for, by the squared error over the pixels that count as a decoder shows them: its
// endpoints are refitted by least squares, rounded to the stored precision where the error is
// least, and in blocks of large error moved one step at a time while the error falls. Only
// pixels whose alpha is above 0 count when `visibleOnly` is set; a block with no such pixel, or
// one no refit improves, stays as it is.
void refineColourBlock(const PixelBlock& pixels, bool visibleOnly, std::uint8_t* block);

} // namespace tavrix::compiler
