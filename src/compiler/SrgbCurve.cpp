#include "compiler/SrgbCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrix::compiler {

namespace {

double decode(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

struct Tables {
    std::array<float, 256> linear{};
    // thresholds[k]: the linear value halfway (in sRGB) between codes k and k + 1.
    std::array<float, 255> thresholds{};

    Tables() {
        for (int code = 0; code < 256; ++code)
            linear[code] = static_cast<float>(decode(code / 255.0));
        for (int code = 0; code < 255; ++code)
            thresholds[code] = static_cast<float>(decode((code + 0.5) / 255.0));
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

} // namespace

float srgbToLinear(std::uint8_t code) {
    return tables().linear[code];
}

std::uint8_t linearToSrgb(float linear) {
    const auto& thresholds = tables().thresholds;
    // The curve rises, so the code is the number of halfway points below the value.
    return static_cast<std::uint8_t>(
        std::lower_bound(thresholds.begin(), thresholds.end(), linear) - thresholds.begin());
}

} // namespace tavrix::compiler
