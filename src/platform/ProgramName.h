#pragma once

#include <string>
#include <string_view>

namespace tavrix::platform {

// The program's name, the executable's file name without extension ("tavrix"): the caption of
// the message boxes that show language texts.
const std::string& programName();

// Taken from argv[0] at start-up.
void setProgramNameFromPath(std::string_view executablePath);

} // namespace tavrix::platform
