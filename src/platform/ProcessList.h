#pragma once

#include "platform/Result.h"

#include <string_view>

namespace tavrix::platform {

// Whether a process of that program runs now, its name compared without case: the name the
// system keeps of it ("vtex" from /proc/PID/comm on Linux, "vtex.exe" from a Toolhelp snapshot
// on Windows). The failure says why the process list cannot be read.
Result<bool> isProcessRunning(std::string_view executableName);

} // namespace tavrix::platform
