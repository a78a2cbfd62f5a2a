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

// Finds the nearest palette colour (least squared distance) quickly: the palette is kept sorted
// by green, and the search goes outwards from the green of the colour sought until green alone
// is farther than the best found.
class NearestColour {
public:
    // The palette must not be empty.
    explicit NearestColour(std::span<const std::uint32_t> palette);
    // The index in the palette given of the colour nearest to `rgb`.
    std::size_t operator()(std::uint32_t rgb) const;

private:
    struct Entry {
        int red, green, blue;
        std::size_t index;
    };
    std::vector<Entry> byGreen_;
};

} // namespace tavrix::import
