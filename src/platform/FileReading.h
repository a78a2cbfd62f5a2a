#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::platform {

// Files above this size are refused by whole-file reads unless the caller names another limit.
inline constexpr std::uint64_t kDefaultReadLimit = 256ull * 1024 * 1024;

// The whole content of a regular file of at most `limit` bytes. A folder, pipe or device is
// refused without being read (a pipe would block, a folder has no bytes); the failure names the
// path and says why.
Result<std::vector<std::byte>> readWholeFile(const std::string& path,
                                             std::uint64_t limit = kDefaultReadLimit);

// The same as text.
Result<std::string> readWholeText(const std::string& path, std::uint64_t limit = kDefaultReadLimit);

// The first `count` bytes of a regular file, or all of it when it is shorter: enough for a
// header, without reading a large file whole.
Result<std::vector<std::byte>> readFileStart(const std::string& path, std::uint64_t count);

} // namespace tavrix::platform
