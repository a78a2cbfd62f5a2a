#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace tavrix::compiler {

// Frame numbers are written with three digits (spray001.tga), so 999 is the last one a frame
// file can carry.
inline constexpr int kLastFrameNumber = 999;

struct FrameRange {
    int first = 0;
    int last = 0;

    int count() const { return last - first + 1; }
};

// Reads a frame range file: whitespace-separated key/value pairs, each token quoted or bare, with
// CRLF or LF line breaks, e.g. "startframe" "1" / "endframe" "3". Both keys are needed (any case);
// other keys are ignored. The failure names no file: the caller knows which one it read.
platform::Result<FrameRange> parseFrameRange(std::string_view text);

// The three-digit number text of a frame file name: 7 gives "007".
std::string frameNumberText(int number);

} // namespace tavrix::compiler
