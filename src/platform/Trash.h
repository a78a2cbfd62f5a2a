#pragma once

#include "platform/Result.h"

#include <string>

namespace tavrix::platform {

// Moves a file to the desktop's trash, from where the player can put it back: the freedesktop
// trash of its drive on Linux (the home trash for the home's drive, else the drive's own
// .Trash-UID), the Recycle Bin on Windows. Never deletes outright: where no trash takes the file,
// it stays and the failure says why.
Outcome moveToTrash(const std::string& path);

} // namespace tavrix::platform
