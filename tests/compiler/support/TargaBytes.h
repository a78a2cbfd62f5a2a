#pragma once

#include "compiler/Image.h"

#include <string>

namespace tavrix::testing {

enum class TargaOrigin { BottomLeft, TopLeft };

// An uncompressed 32-bit Targa file of the picture, rows stored from the given corner.
std::string targaBytes(const compiler::Image& picture, TargaOrigin origin);

} // namespace tavrix::testing
