#pragma once

#include "compiler/Image.h"
#include "compiler/PictureLimit.h"
#include "platform/Result.h"

#include <cstddef>
#include <span>
#include <string>

namespace tavrix::compiler {

// Loads a Targa frame as an RGBA picture with its top row first, whichever corner the file
// stores first. Refuses anything but a whole Targa picture within the texture limit; the failure
// names the path.
platform::Result<Image> loadTarga(const std::string& path);

// The same for the bytes of a file already read, within `limit`; `path` names it in a failure.
// Only bytes that pass the header check reach the decoder.
platform::Result<Image> decodeTarga(std::span<const std::byte> bytes, const std::string& path,
                                    const PictureLimit& limit = kTextureLimit);

} // namespace tavrix::compiler
