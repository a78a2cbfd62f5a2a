#include "sizing/SingleFit.h"

#include "compiler/VtfSize.h"
#include "sizing/SpraySize.h"

#include <algorithm>

namespace tavrix::sizing {

std::int64_t singleSprayBytes(SpraySides sides) {
    return static_cast<std::int64_t>(compiler::vtfFileSize(sides.width, sides.height, 1));
}

std::int64_t smallestSprayBytes() {
    return singleSprayBytes({1, 1});
}

SpraySides fittedSides(SpraySides sides, std::int64_t limit) {
    while (singleSprayBytes(sides) > limit && (sides.width > 1 || sides.height > 1))
        sides = {std::max(sides.width / 2, 1), std::max(sides.height / 2, 1)};
    return sides;
}

std::optional<SingleFit> singleFit(std::int64_t width, std::int64_t height, std::int64_t limit) {
    const SpraySides asIs = ruleSides({width, height});
    if (asIs.width < 1 || asIs.height < 1)
        return std::nullopt;
    const SpraySides fitted = fittedSides(asIs, limit);
    return SingleFit{asIs, singleSprayBytes(asIs), fitted, singleSprayBytes(fitted)};
}

std::optional<SingleFit> singleFitOf(const picture::PictureHeader& header, std::int64_t limit) {
    if (header.problem)
        return std::nullopt;
    return singleFit(header.width, header.height, limit);
}

} // namespace tavrix::sizing
