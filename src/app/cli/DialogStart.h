#pragma once

#include <span>

namespace tavrix::app {

// The dialog is a program of its own, so that the commands never load Qt.
inline constexpr const char* kDialogProgram = "tavrix-dialog";

// Starts the dialog program of the running program's installation (beside it in a portable
// folder, in libexec/tavrix when installed; by its full path, never from PATH) in place of this
// process, with the same arguments. Returns only when it cannot be
// started, with the exit status after the failure line.
int startDialog(std::span<char* const> argv);

} // namespace tavrix::app
