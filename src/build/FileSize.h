#pragma once

#include <cstdint>
#include <string>

namespace tavrix::build {

// The size of a regular file in bytes; 0 when it cannot be opened or is no regular file.
std::int64_t fileSizeOf(const std::string& path);

} // namespace tavrix::build
