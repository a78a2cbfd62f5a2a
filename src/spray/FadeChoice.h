#pragma once

#include "compiler/TextureFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix::spray {

// A fading spray's second picture: from mip level `level` on (1 being half the full size) the
// game shows `farPath` instead of the spray's own picture, so that it reads differently from
// afar.
struct FadeChoice {
    std::string farPath;
    int level = 0;

    bool operator==(const FadeChoice&) const = default;
};

// The level chosen when none is given: the far picture shows from a quarter of the full size
// down, which the game reaches at a few metres.
inline constexpr int kDefaultFadeLevel = 2;

// The deepest level a far picture may start at in a spray of these sides: its smallest mip level
// (1 x 1); 0 for a spray of one pixel, which has no level to fade to.
int largestFadeLevel(std::int32_t width, std::int32_t height);

// The sides of mip level `level` of a spray of width x height: each side halved that often,
// held at 1.
struct LevelSides {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
LevelSides fadeLevelSides(std::int32_t width, std::int32_t height, int level);

// The compiler's parameters `parameters` (whose last one is the input) with the far picture
// `farTarga` (relative to the work tree) and the level put before the input.
std::string withFade(std::string_view parameters, std::string_view farTarga, int level);

// The same with the texture format put before the input; the standard format needs no option,
// so that the compiler's command line stays as it always was.
std::string withTextureFormat(std::string_view parameters, compiler::TextureFormat format);

} // namespace tavrix::spray
