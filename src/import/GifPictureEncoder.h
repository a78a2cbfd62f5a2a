#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrix::import {

// Writes whole pictures as plain GIF files: one image of the full size, a colour table of exactly
// the colours used (the best 256 when there are more), and a transparent colour for the pixels
// that show nothing. Keeps its working memory from one picture to the next.
class GifPictureEncoder {
public:
    // `pixels` are colour numbers, row by row: 0 shows nothing, any other n shows colours[n]
    // (0xRRGGBB). The file carries `delay` in hundredths of a second.
    std::vector<std::byte> encode(std::uint16_t width, std::uint16_t height,
                                  std::span<const std::uint32_t> pixels,
                                  std::span<const std::uint32_t> colours, std::uint16_t delay);

private:
    // Gives each colour number its table index; false when more than 256 are used.
    bool indexExactly(std::span<const std::uint32_t> pixels);
    // Maps every colour number used to the nearest of at most 256 table colours.
    void indexQuantized(std::span<const std::uint32_t> pixels,
                        std::span<const std::uint32_t> colours);
    void startPass(std::size_t colourCount);

    // Per colour number: the pass that last saw it and its slot in `used_`.
    std::vector<std::uint32_t> seenIn_;
    std::vector<std::uint32_t> slot_;
    std::uint32_t pass_ = 0;
    std::vector<std::uint32_t> used_;
    std::vector<std::uint8_t> indices_;
    // The table: colours by index, and the index that shows nothing, if any.
    std::vector<std::uint32_t> table_;
    int transparent_ = -1;
};

} // namespace tavrix::import
