#pragma once

#include <cstdint>

namespace tavrix::import {

// The failure of a WAD3 import or a PCX write: the errno of the failed system call (0 when
// there is none) and a fixed message (null when there is none). Thrown and caught by value, and
// never outside this library.
struct CWADException {
    std::uint32_t errorCode = 0;
    const char* message = nullptr;
};

} // namespace tavrix::import
