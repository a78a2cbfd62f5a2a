#pragma once

#include "compiler/TextureFormat.h"
#include "picture/PictureHeader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::sizing {

// The sides of a spray in pixels, powers of two.
struct SpraySides {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const SpraySides&) const = default;
};

using compiler::TextureFormat;

// The exact size in bytes of the compiled single spray of these sides in that format.
std::int64_t singleSprayBytes(SpraySides sides, TextureFormat format = TextureFormat::Standard);

// The smallest spray there is: one pixel, one frame. A limit below it fits nothing.
std::int64_t smallestSprayBytes();

// The largest sides that fit `limit`: both sides halved together (a side held at 1) until the
// spray fits, so it keeps the shape the size rule gave it. The sides as they are when they fit
// already; 1 x 1 when the limit is below every spray.
SpraySides fittedSides(SpraySides sides, std::int64_t limit,
                       TextureFormat format = TextureFormat::Standard);

// What a single build makes of one picture: the size rule's sides, and the sides fitted to the
// limit, each with the spray's exact size.
struct SingleFit {
    SpraySides asIs;
    std::int64_t asIsBytes = 0;
    SpraySides fitted;
    std::int64_t fittedBytes = 0;

    // The picture's spray as it is would be over the limit.
    bool needed() const { return fitted != asIs; }
};

// The fit of a picture of width x height pixels (upright); nothing when the size rule makes no
// spray of it.
std::optional<SingleFit> singleFit(std::int64_t width, std::int64_t height, std::int64_t limit,
                                   TextureFormat format = TextureFormat::Standard);

// The same from a picture's header; nothing when the header cannot be read or the picture is
// above the picture limit: the build reports such a picture itself.
std::optional<SingleFit> singleFitOf(const picture::PictureHeader& header, std::int64_t limit,
                                     TextureFormat format = TextureFormat::Standard);

} // namespace tavrix::sizing
