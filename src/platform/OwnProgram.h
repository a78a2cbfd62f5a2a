#pragma once

#include "platform/Result.h"

#include <span>
#include <string>

namespace tavrix::platform {

// The full path of the running program's file, links resolved: where its companions lie,
// wherever it was started from.
Result<std::string> ownProgramPath();

// Runs the program at `path` (a full path, never searched on PATH) in place of this process,
// with `arguments` (argv[0] first) and the same environment and current
// directory. Returns only when the program could not be started, with the reason.
Failure replaceProcessWith(const std::string& path, std::span<char* const> arguments);

} // namespace tavrix::platform
