#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::testing {

// One mip texture entry of a WAD3 file.
struct MipTexture {
    std::uint8_t type = 0x43;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;  // width x height indices
    std::vector<std::uint8_t> palette; // red, green, blue per colour
};

// A texture of the given size whose pixels and palette of `colours` entries follow `seed`.
MipTexture sampleTexture(std::uint32_t width, std::uint32_t height, int colours, int seed = 1);

// A WAD3 file: the header, the mip textures one after the other, the directory last.
struct Wad3File {
    std::vector<std::uint8_t> bytes;
    std::size_t directoryOffset = 0;
    std::vector<std::size_t> textureOffsets;

    std::size_t entry(std::size_t index) const { return directoryOffset + 32 * index; }
    void set32(std::size_t offset, std::uint32_t value);
    void set16(std::size_t offset, std::uint16_t value);
};

Wad3File buildWad3(const std::vector<MipTexture>& textures);

// The PCX file that importing the texture must write.
std::string pcxFileOf(const MipTexture& texture);

} // namespace tavrix::testing
