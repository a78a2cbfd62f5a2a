#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace tavrix::platform {

// The full path of one of Tavrix's own helper programs (the dialog, the picture decoder): beside
// the running program, found from /proc/self/exe, never from the current folder or PATH.
Result<std::string> companionProgramPath(std::string_view name);

} // namespace tavrix::platform
