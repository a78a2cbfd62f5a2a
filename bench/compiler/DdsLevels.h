#pragma once

#include "compiler/Image.h"

#include <string>
#include <vector>

namespace tavrix::bench {

// Every mip level, largest first, of a DDS file as the peer encoders write it: DXT5, or
// uncompressed 32-bit with alpha. Empty when the file is missing or is neither.
std::vector<compiler::Image> readDdsLevels(const std::string& path);

} // namespace tavrix::bench
