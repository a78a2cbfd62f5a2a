#pragma once

#include <cstdint>

namespace tavrix::compiler {

// Source's largest texture side; it also keeps every frame's memory bounded.
inline constexpr int kLargestSide = 4096;

// Bytes of the largest Targa picture worth reading: header, id, colour map and run-length data
// of single-pixel packets (5 bytes a pixel) for the largest side.
inline constexpr std::uint64_t kLargestTargaBytes =
    18 + 255 + 65536ull * 4 + std::uint64_t{kLargestSide} * kLargestSide * 5;

} // namespace tavrix::compiler
