#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

#include <cstddef>
#include <vector>

namespace tavrix::compiler {

// The picture as an uncompressed 32-bit Targa file with 8 bits of alpha, its bottom row first,
// ending in the TGA 2.0 footer: the form the compiler reads and Tavrix has always written. Fails
// for a side above the format's 65535 pixels; the failure names no file.
[[nodiscard]] platform::Result<std::vector<std::byte>> encodeTarga(const Image& picture);

} // namespace tavrix::compiler
