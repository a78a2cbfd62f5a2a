#pragma once

#include <string_view>

namespace tavrix::platform {

// The program's version as the build gives it (the project's version in CMake): "1.0.0".
std::string_view programVersion();

// Its first two numbers, as the About box shows them: "1.0".
std::string_view programMajorMinorVersion();

} // namespace tavrix::platform
