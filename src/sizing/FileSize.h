#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::sizing {

// The size of a regular file in bytes, or why it cannot be taken (a missing file, a folder).
platform::Result<std::int64_t> fileSizeOf(const std::string& path);

} // namespace tavrix::sizing
