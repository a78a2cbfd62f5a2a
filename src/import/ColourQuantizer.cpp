/*
 * Builds a reduced palette by median cut, then maps colours to their nearest palette entry. Each
 * box is a [begin, end) range of one shared colour vector. A split reorders only the colours
 * inside its range with std::partition, so the two halves become adjacent subranges and no other
 * box's range moves. medianCutPalette keeps splitting the best-scoring box until it has maxColours
 * boxes or no box holds two colours, then averages each box. NearestColour is independent of the
 * boxes: it needs only a non-empty palette, sorted once by green when built.
 */
#include "import/ColourQuantizer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tavrix::import {

namespace {

// Channel 0 is red, 1 green and 2 blue: for 0x123456, which 1 shifts by 8 and gives 0x34.
int channel(std::uint32_t rgb, int which) {
    return static_cast<int>((rgb >> (16 - 8 * which)) & 0xFF);
}

// Every colour counts as at least one pixel, so that no box weighs nothing.
std::uint64_t weightOf(const WeightedColour& colour) {
    // This also keeps the summed weight of a non-empty box above zero, and meanColour divides by
    // that sum.
    return std::max<std::uint64_t>(colour.weight, 1);
}

// begin and end index the shared colour vector; weight is the sum of weightOf over that range.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    int widest = 0; // the channel with the largest spread
    int spread = 0;
    std::uint64_t weight = 0;
};

Box makeBox(const std::vector<WeightedColour>& colours, std::size_t begin, std::size_t end) {
    Box box{begin, end};
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (std::size_t i = begin; i < end; ++i) {
        box.weight += weightOf(colours[i]);
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(colours[i].rgb, c));
            high[c] = std::max(high[c], channel(colours[i].rgb, c));
        }
    }
    // The strict comparison lets the earlier channel win ties, so red comes before green and green
    // before blue; a box of one colour keeps spread 0 and channel 0.
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.spread) {
            box.spread = high[c] - low[c];
            box.widest = c;
        }
    }
    return box;
}

// Splits at the weighted median of the widest channel, leaving both halves non-empty: the
// colours below the median value go first.
std::pair<Box, Box> split(std::vector<WeightedColour>& colours, const Box& box) {
    // A histogram of the widest channel's values, weighted by pixels.
    std::array<std::uint64_t, 256> weightAt{};
    for (std::size_t i = box.begin; i < box.end; ++i)
        weightAt[static_cast<std::size_t>(channel(colours[i].rgb, box.widest))] +=
            weightOf(colours[i]);
    // The value after the one where the colours up to it hold half the weight, kept above the
    // lowest value present and at most the highest, so that neither half is empty.
    int lowest = 0;
    while (weightAt[static_cast<std::size_t>(lowest)] == 0 && lowest < 255)
        ++lowest;
    int highest = 255;
    while (weightAt[static_cast<std::size_t>(highest)] == 0 && highest > 0)
        --highest;
    std::uint64_t sum = 0;
    int median = lowest + 1;
    // Example: weights 3 at value 10, 1 at 20 and 2 at 30 (total 6). At 10 the sum is 3 and 2*3 >=
    // 6, so median is 11 and the colours at 10 form the first half. Without a break, median ends
    // at highest.
    for (int value = lowest; value < highest; ++value) {
        sum += weightAt[static_cast<std::size_t>(value)];
        median = value + 1;
        if (2 * sum >= box.weight)
            break;
    }
    const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    // The order of colours within each half is not kept.
    const auto middle = std::partition(
        first, last, [&](const WeightedColour& c) { return channel(c.rgb, box.widest) < median; });
    const auto at = static_cast<std::size_t>(middle - colours.begin());
    return {makeBox(colours, box.begin, at), makeBox(colours, at, box.end)};
}

std::uint32_t meanColour(const std::vector<WeightedColour>& colours, const Box& box) {
    std::array<std::uint64_t, 3> sums{};
    std::uint64_t weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const std::uint64_t w = weightOf(colours[i]);
        weight += w;
        for (int c = 0; c < 3; ++c)
            sums[c] += w * static_cast<std::uint64_t>(channel(colours[i].rgb, c));
    }
    std::uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c)
        rgb = rgb << 8 | static_cast<std::uint32_t>((sums[c] + weight / 2) / weight);
    return rgb;
}

} // namespace

std::vector<std::uint32_t> medianCutPalette(std::vector<WeightedColour> colours,
                                            std::size_t maxColours) {
    std::vector<Box> boxes;
    // With no colours there are no boxes, the loop below breaks at once, and the palette is empty.
    if (!colours.empty())
        boxes.push_back(makeBox(colours, 0, colours.size()));
    while (boxes.size() < maxColours) {
        // The box whose split helps most: a wide spread over many pixels.
        auto widest = boxes.end();
        double best = 0;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            // The score multiplies spread by pixel weight, so a wide but rare box can lose to a
            // narrower, common one.
            const double score = static_cast<double>(it->spread) * static_cast<double>(it->weight);
            // A box holding a single colour cannot be split; ties keep the earlier box.
            if (it->end - it->begin > 1 && (widest == boxes.end() || score > best)) {
                widest = it;
                best = score;
            }
        }
        // Every box holds one colour, so the palette ends with fewer than maxColours colours.
        if (widest == boxes.end())
            break;
        // *widest is overwritten before push_back, because push_back may reallocate boxes and
        // leave widest pointing at freed storage.
        const auto [low, high] = split(colours, *widest);
        *widest = low;
        boxes.push_back(high);
    }
    std::vector<std::uint32_t> palette;
    palette.reserve(boxes.size());
    for (const Box& box : boxes)
        palette.push_back(meanColour(colours, box));
    return palette;
}

// Each entry keeps its palette position, so sorting by green does not change the indices returned.
NearestColour::NearestColour(std::span<const std::uint32_t> palette) {
    for (std::size_t i = 0; i < palette.size(); ++i)
        byGreen_.push_back(
            {channel(palette[i], 0), channel(palette[i], 1), channel(palette[i], 2), i});
    std::sort(byGreen_.begin(), byGreen_.end(),
              [](const Entry& a, const Entry& b) { return a.green < b.green; });
}

std::size_t NearestColour::operator()(std::uint32_t rgb) const {
    const int red = channel(rgb, 0);
    const int green = channel(rgb, 1);
    const int blue = channel(rgb, 2);
    // start is the first entry whose green is not below the sought green.
    const auto start = std::lower_bound(byGreen_.begin(), byGreen_.end(), green,
                                        [](const Entry& e, int g) { return e.green < g; });
    int best = std::numeric_limits<int>::max();
    // The front entry is only a default: best starts at the largest int, so the first consider
    // call always replaces it, and a non-empty palette guarantees at least one call.
    std::size_t nearest = byGreen_.front().index;
    const auto consider = [&](const Entry& e) {
        const int dg = e.green - green;
        if (dg * dg >= best)
            return false; // and every entry farther along this way
        const int dr = e.red - red;
        const int db = e.blue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        // Only a strictly smaller distance replaces the best, so among equal distances the first
        // one found stays.
        if (distance < best) {
            best = distance;
            nearest = e.index;
        }
        return true;
    };
    auto up = start;
    auto down = start;
    bool goUp = true;
    bool goDown = true;
    // The two directions alternate one step each; up begins at start and down at the entry before
    // it, so no entry is seen twice. Example with greens 0, 100, 200, sought green 120 and equal
    // red and blue: up sees 200 (best 6400), down sees 100 (best 400), up hits the end, and 0 has
    // dg² 14400 >= 400, so down stops.
    while (goUp || goDown) {
        if (goUp)
            goUp = up != byGreen_.end() && consider(*up++);
        if (goDown)
            goDown = down != byGreen_.begin() && consider(*--down);
    }
    return nearest;
}

} // namespace tavrix::import
