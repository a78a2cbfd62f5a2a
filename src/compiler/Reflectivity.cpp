/*
 * Accumulates per-channel sums of (c / 255)^2.2 as frames are added, then divides them by the
 * total pixel count of all frames.
 */
#include "compiler/Reflectivity.h"

#include <cmath>

namespace tavrix::compiler {

namespace {

const std::array<double, 256>& powerTable() {
    // The table is built once, on the first call, as a function-local static.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int code = 0; code < 256; ++code)
            values[code] = std::pow(code / 255.0, 2.2);
        return values;
    }();
    return table;
}

} // namespace

void Reflectivity::add(const Image& frame) {
    const auto& table = powerTable();
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            sum_[c] += table[frame.rgba[i + c]];
    }
    pixels_ += static_cast<std::uint64_t>(frame.width) * frame.height;
}

std::array<float, 3> Reflectivity::average() const {
    // When no frames have been added, zeros are returned instead of dividing by zero.
    if (pixels_ == 0)
        return {0, 0, 0};
    return {static_cast<float>(sum_[0] / pixels_), static_cast<float>(sum_[1] / pixels_),
            static_cast<float>(sum_[2] / pixels_)};
}

} // namespace tavrix::compiler
