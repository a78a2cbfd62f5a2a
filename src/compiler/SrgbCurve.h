#pragma once

#include <cstdint>

namespace tavrix::compiler {

// The sRGB transfer curve between 8-bit codes and linear light in [0, 1].
float srgbToLinear(std::uint8_t code);

// The 8-bit code whose sRGB encoding is nearest to the linear value (rounded in sRGB space).
std::uint8_t linearToSrgb(float linear);

} // namespace tavrix::compiler
