#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrix::import {

// A whole picture ready to be written as a GIF file: its colour table and one table index per
// pixel, row by row.
struct IndexedPicture {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<std::uint32_t> table; // 0xRRGGBB of each index, at most 256
    int transparent = -1;             // the index that shows nothing, or -1
    std::vector<std::uint8_t> indices;
    std::uint16_t delay = 0; // hundredths of a second
};

// Gives whole pictures a colour table of exactly the colours used (the best 256 when there are
// more) and a transparent colour for the pixels that show nothing. Keeps its working memory from
// one picture to the next.
class GifPictureEncoder {
public:
    // `pixels` are colour numbers, row by row: 0 shows nothing, any other n shows colours[n]
    // (0xRRGGBB).
    IndexedPicture index(std::uint16_t width, std::uint16_t height,
                         std::span<const std::uint32_t> pixels,
                         std::span<const std::uint32_t> colours, std::uint16_t delay);

private:
    // Gives each colour number its table index; false when more than 256 are used.
    bool indexExactly(std::span<const std::uint32_t> pixels, IndexedPicture& picture);
    // Maps every colour number used to the nearest of at most 256 table colours.
    void indexQuantized(std::span<const std::uint32_t> pixels,
                        std::span<const std::uint32_t> colours, IndexedPicture& picture);
    void startPass(std::size_t colourCount);

    // Per colour number: the pass that last saw it and its slot in `used_`.
    std::vector<std::uint32_t> seenIn_;
    std::vector<std::uint32_t> slot_;
    std::uint32_t pass_ = 0;
    std::vector<std::uint32_t> used_;
};

// The plain GIF file of the picture: one image of the full size and the picture's table as the
// global one. Reads nothing but the picture, so that it may run on another thread.
std::vector<std::byte> encodeGifFile(const IndexedPicture& picture);

} // namespace tavrix::import
