#pragma once

#include <array>
#include <cstdint>

namespace tavrix::compiler {

// The sRGB transfer curve between 8-bit codes and linear light in [0, 1], by tables.
class SrgbCurve {
public:
    static const SrgbCurve& instance();

    float toLinear(std::uint8_t code) const { return linear_[code]; }

    // The code whose sRGB encoding is nearest to the linear value (rounded in sRGB space): the
    // number of halfway points between codes that lie below the value.
    std::uint8_t toCode(float linear) const {
        const float clamped = linear < 0 ? 0 : linear > 1 ? 1 : linear;
        const std::uint8_t code = bucketCodes_[static_cast<int>(clamped * kBuckets)];
        return code < 255 && thresholds_[code] < clamped ? code + 1 : code;
    }

private:
    // Narrower than the smallest gap between halfway points (1 / (255 x 12.92), near black), so
    // that a bucket holds at most one of them.
    static constexpr int kBuckets = 4096;

    SrgbCurve();

    std::array<float, 256> linear_{};
    std::array<float, 255> thresholds_{}; // linear value halfway (in sRGB) between k and k + 1
    std::array<std::uint8_t, kBuckets + 1> bucketCodes_{}; // the code at each bucket's start
};

} // namespace tavrix::compiler
