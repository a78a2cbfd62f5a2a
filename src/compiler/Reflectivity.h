#pragma once

#include "compiler/Image.h"

#include <array>
#include <cstdint>

namespace tavrix::compiler {

// The texture's reflectivity: the per-channel average of (c / 255)^2.2 over every pixel of the
// largest level of every frame, red, green, blue.
class Reflectivity {
public:
    void add(const Image& frame);
    std::array<float, 3> average() const;

private:
    std::array<double, 3> sum_{};
    std::uint64_t pixels_ = 0;
};

} // namespace tavrix::compiler
