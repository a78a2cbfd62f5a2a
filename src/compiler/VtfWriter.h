#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrix::compiler {

// Everything a VTF 7.1 file holds, with every picture already in its format.
struct VtfContent {
    int width = 0;
    int height = 0;
    std::uint32_t flags = 0;
    std::array<float, 3> reflectivity{};
    std::uint32_t highResFormat = 0;
    int lowResWidth = 0;
    int lowResHeight = 0;
    std::vector<std::byte> lowRes; // DXT1
    // levels[mip][frame], mip 0 the largest.
    std::vector<std::vector<std::vector<std::byte>>> levels;

    int frameCount() const { return levels.empty() ? 0 : static_cast<int>(levels[0].size()); }
};

// The file's bytes: header, low-res image, then the mip levels from the smallest to the largest,
// each holding every frame in order.
std::vector<std::byte> writeVtf(const VtfContent& content);

} // namespace tavrix::compiler
