#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace tavrix::spray {

// The material text of a spray: six lines with Windows line breaks and none after the last,
// 94 + n bytes for a texture name of n bytes. The game reads the texture line as written,
// backslashes included.
std::string materialText(std::string_view textureName);

// Writes the material file; it appears only complete, and replaces one of that name in one step.
platform::Outcome writeMaterialFile(const std::string& path, std::string_view textureName);

} // namespace tavrix::spray
