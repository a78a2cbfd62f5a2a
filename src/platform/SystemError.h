#pragma once

#include <string>

namespace tavrix::platform {

// The system's description of an errno value in the user's locale; error 0 gives the text for
// success.
std::string systemErrorText(int errorNumber);

} // namespace tavrix::platform
