#include "spray/FadeChoice.h"

#include "compiler/MipChain.h"

#include <algorithm>

namespace tavrix::spray {

int largestFadeLevel(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1)
        return 0;
    return compiler::mipLevelCount(width, height) - 1;
}

LevelSides fadeLevelSides(std::int32_t width, std::int32_t height, int level) {
    const int shift = std::clamp(level, 0, 30);
    return {std::max(width >> shift, 1), std::max(height >> shift, 1)};
}

std::string withFade(std::string_view parameters, std::string_view farTarga, int level) {
    const std::size_t input = parameters.rfind(' ');
    const std::string_view options =
        input == std::string_view::npos ? std::string_view{} : parameters.substr(0, input + 1);
    const std::string_view rest =
        input == std::string_view::npos ? parameters : parameters.substr(input + 1);
    return std::string(options) + "-fade " + std::string(farTarga) + " -fadelevel " +
           std::to_string(level) + " " + std::string(rest);
}

} // namespace tavrix::spray
