#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

#include <string>

namespace tavrix::compiler {

// Loads a Targa frame as an RGBA picture with its top row first, whichever corner the file
// stores first. Refuses anything but a whole Targa picture; the failure names the path.
platform::Result<Image> loadTarga(const std::string& path);

} // namespace tavrix::compiler
