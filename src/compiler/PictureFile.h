#pragma once

#include "compiler/FreeImageBitmap.h"
#include "compiler/Image.h"
#include "platform/Result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrix::compiler {

// A 32-bit bitmap of the picture; empty when FreeImage cannot allocate it.
FreeImageBitmap toBitmap(const Image& picture);

// The picture as the bytes of a file in the format FreeImage names for the path's extension;
// the failure names the path.
platform::Result<std::vector<std::byte>> encodePicture(const Image& picture,
                                                       const std::string& path);

} // namespace tavrix::compiler
