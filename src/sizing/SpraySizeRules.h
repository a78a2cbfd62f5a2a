#pragma once

#include <cstdint>

namespace tavrix::sizing {

// The power of two a picture dimension is scaled to before compiling: from 16 upward the p with
// 0.75 p < d <= 1.5 p; 1 and 2 stay, 3..5 give 4, 6..12 give 8. 0 when d is below 1 or above
// 98304 (the dimension cannot be made into a spray).
std::int32_t powerOfTwoSize(std::int32_t dimension);

// The side a picture's dimension is built at: powerOfTwoSize, held at the compiler's largest
// side (4096), so that a panorama of 7000 x 300 becomes a spray of 4096 x 256.
std::int32_t spraySize(std::int32_t dimension);

// Predicted size in bytes of the compiled texture of `frames` frames of width x height (already
// mapped by powerOfTwoSize); a frame count below 1 counts as 1.
std::int32_t expectedVtfSize(std::int32_t width, std::int32_t height, std::int32_t frames);

} // namespace tavrix::sizing
