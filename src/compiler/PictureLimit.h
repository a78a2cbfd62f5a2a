#pragma once

#include "compiler/TextureLimits.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::compiler {

// The largest picture a reader takes, by its sides and by its pixels. It is checked against the
// header before anything is decoded, so that a small file claiming a huge picture costs nothing.
struct PictureLimit {
    std::int64_t side;
    std::int64_t pixels;
};

// What the compiler takes: Source's largest texture.
inline constexpr PictureLimit kTextureLimit{kLargestSide,
                                            std::int64_t{kLargestSide} * kLargestSide};

// What Tavrix reads as a spray's picture: a panorama of 16384 x 8192 and every camera's photo,
// while one decoded picture stays within 512 MB at four bytes a pixel.
inline constexpr PictureLimit kPictureLimit{16384, std::int64_t{1} << 27};

// Why a picture of width x height is above the limit, naming its size; nothing when it is within.
inline std::optional<std::string> sizeAboveLimit(std::int64_t width, std::int64_t height,
                                                 const PictureLimit& limit) {
    if (width <= limit.side && height <= limit.side && width * height <= limit.pixels)
        return std::nullopt;
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than " + std::to_string(limit.side) + " pixels a side or " +
           std::to_string(limit.pixels >> 20) + " megapixels";
}

} // namespace tavrix::compiler
