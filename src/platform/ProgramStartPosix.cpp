/*
 * Passes the arguments after argv[0] through unchanged, and gives an empty list when argc is 0.
 */
#include "platform/ProgramStart.h"

namespace tavrix::platform {

std::vector<std::string> startProgram(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace tavrix::platform
