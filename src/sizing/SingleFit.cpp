/*
 * Prices single sprays through the compiler's own size function and shrinks their sides until the
 * spray fits a limit. singleFit takes a picture's sides through the size rule, then fittedSides
 * halves them until singleSprayBytes is at most the limit, and it reports both sizes. singleFitOf
 * does the same from a header.
 */
#include "sizing/SingleFit.h"

#include "compiler/VtfSize.h"
#include "sizing/SpraySize.h"

#include <algorithm>

namespace tavrix::sizing {

std::int64_t singleSprayBytes(SpraySides sides, TextureFormat format) {
    return static_cast<std::int64_t>(compiler::vtfFileSize(sides.width, sides.height, 1, format));
}

std::int64_t smallestSprayBytes() {
    return singleSprayBytes({1, 1});
}

SpraySides fittedSides(SpraySides sides, std::int64_t limit, TextureFormat format) {
    // A 512 x 128 spray over the limit goes to 256 x 64, then 128 x 32; once both sides are 1 the
    // loop stops even if the spray is still over.
    while (singleSprayBytes(sides, format) > limit && (sides.width > 1 || sides.height > 1))
        sides = {std::max(sides.width / 2, 1), std::max(sides.height / 2, 1)};
    return sides;
}

std::optional<SingleFit> singleFit(std::int64_t width, std::int64_t height, std::int64_t limit,
                                   TextureFormat format) {
    const SpraySides asIs = ruleSides({width, height});
    if (asIs.width < 1 || asIs.height < 1)
        return std::nullopt;
    const SpraySides fitted = fittedSides(asIs, limit, format);
    return SingleFit{asIs, singleSprayBytes(asIs, format), fitted,
                     singleSprayBytes(fitted, format)};
}

std::optional<SingleFit> singleFitOf(const picture::PictureHeader& header, std::int64_t limit,
                                     TextureFormat format) {
    if (header.problem)
        return std::nullopt;
    return singleFit(header.width, header.height, limit, format);
}

} // namespace tavrix::sizing
