/*
 * Works out fade levels from a spray's sides and splices extra options into the compiler's
 * parameters just before the last one, the input.
 */
#include "spray/FadeChoice.h"

#include "compiler/MipChain.h"

#include <algorithm>

namespace tavrix::spray {

int largestFadeLevel(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1)
        return 0;
    // Level 0 is the full picture, so the deepest level is one less than the count of levels.
    return compiler::mipLevelCount(width, height) - 1;
}

LevelSides fadeLevelSides(std::int32_t width, std::int32_t height, int level) {
    // Clamping keeps the shift of a 32-bit side defined for negative or huge levels; a 256 x 64
    // spray at level 7 gives 2 x 1, with the height held at 1.
    const int shift = std::clamp(level, 0, 30);
    return {std::max(width >> shift, 1), std::max(height >> shift, 1)};
}

namespace {

// `parameters` (whose last one is the input) with `options` put before the input.
std::string beforeInput(std::string_view parameters, const std::string& options) {
    // The split is at the last space, so the input must contain none: "-a -b in.tga" with "X"
    // gives "-a -b X in.tga", and with no space the options go first.
    const std::size_t input = parameters.rfind(' ');
    const std::string_view before =
        input == std::string_view::npos ? std::string_view{} : parameters.substr(0, input + 1);
    const std::string_view rest =
        input == std::string_view::npos ? parameters : parameters.substr(input + 1);
    return std::string(before) + options + " " + std::string(rest);
}

} // namespace

std::string withFade(std::string_view parameters, std::string_view farTarga, int level) {
    return beforeInput(parameters,
                       "-fade " + std::string(farTarga) + " -fadelevel " + std::to_string(level));
}

std::string withTextureFormat(std::string_view parameters, compiler::TextureFormat format) {
    if (format == compiler::TextureFormat::Standard)
        return std::string(parameters);
    return beforeInput(parameters, "-format " + std::string(compiler::textureFormatName(format)));
}

} // namespace tavrix::spray
