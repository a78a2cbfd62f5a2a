#include "sizing/SpraySizeRules.h"

#include "compiler/TextureLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavrix::sizing {

namespace {

struct SquareSize {
    std::int32_t side;
    std::int32_t firstFrame;
    std::int32_t furtherFrame;
};

// Sizes of the compiler's output for square sprays, measured, not derived.
constexpr std::array<SquareSize, 9> kSquareSizes{{
    {1, 76, 4},
    {2, 92, 20},
    {4, 120, 48},
    {8, 208, 112},
    {16, 560, 368},
    {32, 1584, 1392},
    {64, 5680, 5488},
    {128, 22064, 21872},
    {256, 87600, 87408},
}};

constexpr std::int32_t kHeaderBytes = 72;

} // namespace

std::int32_t powerOfTwoSize(std::int32_t dimension) {
    if (dimension <= 0 || dimension > 98304)
        return 0;
    if (dimension <= 2)
        return dimension;
    if (dimension <= 5)
        return 4;
    if (dimension <= 12)
        return 8;
    std::int32_t power = 16;
    while (dimension > power + power / 2)
        power *= 2;
    return power;
}

std::int32_t spraySize(std::int32_t dimension) {
    return std::min(powerOfTwoSize(dimension), std::int32_t{compiler::kLargestSide});
}

// Sizes are computed in 64 bits and held at the largest 32-bit value: a frame of 65536 x 65536
// alone does not fit, nor do 30,000 frames of 256 x 256, and a wrapped size would pass as small.
std::int32_t expectedVtfSize(std::int32_t width, std::int32_t height, std::int32_t frames) {
    const std::int64_t furtherFrames = frames > 1 ? std::int64_t{frames} - 1 : 0;
    std::int64_t size =
        static_cast<std::int64_t>(width) * height * (furtherFrames + 1) + kHeaderBytes;
    if (width == height) {
        for (const SquareSize& square : kSquareSizes) {
            if (square.side == width)
                size = square.firstFrame + furtherFrames * square.furtherFrame;
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(size, INT32_MAX));
}

} // namespace tavrix::sizing
