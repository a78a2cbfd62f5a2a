#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavrix::import {

// A 0xRRGGBB colour and how many pixels show it.
struct WeightedColour {
    std::uint32_t rgb = 0;
    std::uint64_t weight = 0;
};

// At most `maxColours` colours that stand for the given ones (median cut: the box of colours
// with the widest spread, weighted by pixels, is halved at its median until there are enough
// boxes; each box gives its weighted mean).
std::vector<std::uint32_t> medianCutPalette(std::vector<WeightedColour> colours,
                                            std::size_t maxColours);

// The index of the palette colour nearest to `rgb`; the palette must not be empty.
std::size_t nearestColour(std::span<const std::uint32_t> palette, std::uint32_t rgb);

} // namespace tavrix::import
