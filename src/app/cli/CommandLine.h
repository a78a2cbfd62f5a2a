#pragma once

#include <optional>
#include <span>

namespace tavrix::app {

// Runs the command that argv names and gives its exit status; nothing when argv names no
// command, in which case the caller opens the dialog.
std::optional<int> runCommandLine(std::span<char*> argv);

} // namespace tavrix::app
