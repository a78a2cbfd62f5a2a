#pragma once

#include "compiler/Image.h"

#include <optional>
#include <string>

namespace tavrix::bench {

// The largest level of a DXT5 DDS file as the peer encoders write it; nothing when the file is
// missing or is not one.
std::optional<compiler::Image> readDxt5DdsTopLevel(const std::string& path);

} // namespace tavrix::bench
