#pragma once

#include "compiler/Failure.h"

#include <cstddef>
#include <span>
#include <string>

namespace tavrix::compiler {

// Makes sure the folder exists: creates it and its missing parents when `create` is set,
// otherwise a missing folder is a failure. An empty folder is the current one.
Outcome prepareFolder(const std::string& folder, bool create);

// Writes the file under a temporary name in its folder and renames it into place, so that the
// file appears only complete; on failure the temporary file is removed and nothing appears.
Outcome writeFileAtomically(const std::string& path, std::span<const std::byte> bytes);

} // namespace tavrix::compiler
