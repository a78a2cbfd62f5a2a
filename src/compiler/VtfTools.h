#pragma once

#include "platform/Result.h"

#include <cstdio>
#include <string>

namespace tavrix::compiler {

// Prints the header fields of a VTF file, one "name: value" line each.
platform::Outcome printVtfInfo(const std::string& file, std::FILE* out);

// Writes frame 0 of the largest mip level as a PNG or Targa picture, chosen by the picture's
// extension.
platform::Outcome decodeVtfToPicture(const std::string& file, const std::string& picture);

} // namespace tavrix::compiler
