#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrix::compiler {

// The picture as the bytes of a PNG or Targa file, chosen by the extension of `path` (any case);
// the failure names the path.
platform::Result<std::vector<std::byte>> encodePictureFile(const Image& picture,
                                                           const std::string& path);

} // namespace tavrix::compiler
