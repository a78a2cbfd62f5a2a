#pragma once

#include "platform/KeyValues.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::platform {

// Steam's own KeyValues files (libraryfolders.vdf, config.vdf, app manifests) stay far below
// this; a larger file is taken for a broken one.
inline constexpr std::uint64_t kMaxKeyValuesFileSize = 16 * 1024 * 1024;

// The entries of a KeyValues file; nothing when the file is missing, no regular file, larger than
// the limit, unreadable or malformed: callers treat all of these as an absent file.
std::optional<KeyValuesEntry> readKeyValuesFile(const std::string& path);

} // namespace tavrix::platform
