#pragma once

#include <string>
#include <vector>

namespace tavrix::platform {

// What every program's main does first: readies the terminal for UTF-8 text and gives the
// program's arguments after its own name, as UTF-8 whatever the system's code page.
std::vector<std::string> startProgram(int argc, char** argv);

} // namespace tavrix::platform
