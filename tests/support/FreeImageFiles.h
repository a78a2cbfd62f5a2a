#pragma once

#include "compiler/Image.h"
#include "decoder/FreeImageBitmap.h"
#include "platform/Result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrix::testing {

// A 32-bit bitmap of the picture; empty when FreeImage cannot allocate it.
decoder::FreeImageBitmap toBitmap(const compiler::Image& picture);

// The picture as the bytes of a file in the format FreeImage names for the path's extension;
// the failure names the path.
platform::Result<std::vector<std::byte>> encodePicture(const compiler::Image& picture,
                                                       const std::string& path);

} // namespace tavrix::testing
