#pragma once

#include <cstdint>
#include <string>

namespace tavrix::fileops {

// The failure raised inside FileOperation and caught by its public operations; it never
// leaves them. Thrown and caught by value.
struct CFExeption {
    std::string text;
    std::uint32_t code = 0;

    // The system's text for an errno value, with the value as code (0 gives the text for
    // success).
    static CFExeption fromSystemError(int errorNumber);
    // The engine's own message, code 0.
    static CFExeption fromText(std::string text);
};

} // namespace tavrix::fileops
