#pragma once

#include "platform/KeyValues.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::platform {

// Steam's own KeyValues files (libraryfolders.vdf, config.vdf, app manifests) stay far below
// this; a larger file is taken for a broken one.
inline constexpr std::uint64_t kMaxKeyValuesFileSize = 16 * 1024 * 1024;

// The entries of a KeyValues file, or why there are none: the file is missing, no regular file,
// larger than the limit, unreadable or malformed. Steam's readers take all of these for an
// absent file.
Result<KeyValuesEntry> readKeyValuesFile(const std::string& path);

} // namespace tavrix::platform
