#pragma once

#include <string>
#include <string_view>

namespace tavrix::platform {

// A text as it may be printed to a terminal: every control character (C0, DEL, and the C1 range
// both as UTF-8 and as raw bytes) is written as \xNN, so that a file name cannot move the
// cursor, recolour the screen or end the line. Everything else, UTF-8 included, stays.
std::string escapeControlCharacters(std::string_view text);

} // namespace tavrix::platform
