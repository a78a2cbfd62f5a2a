#pragma once

#include "platform/Result.h"

#include <string>
#include <vector>

namespace tavrix::compiler {

// The frame files an input names, in order: a .tga input is its own single frame; a .txt input
// is a frame range file whose frames are <base><NNN>.tga beside it (<base> the range file's name
// without extension). Paths use platform separators.
platform::Result<std::vector<std::string>> framePathsFor(const std::string& input);

} // namespace tavrix::compiler
