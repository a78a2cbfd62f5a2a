#pragma once

#include "platform/Result.h"

#include <string>

namespace tavrix::spray {

// The frame range file of an animation of `count` frames: two lines with a Windows line break
// between them and none after the second, 31 + d bytes for a count of d digits.
std::string frameRangeText(int count);

// Writes it, replacing the work tree's earlier one.
platform::Outcome writeFrameRangeFile(const std::string& path, int count);

} // namespace tavrix::spray
