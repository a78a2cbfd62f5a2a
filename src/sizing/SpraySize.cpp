/*
 * Decides the sides, frame count and bytes of the spray a build makes. A single spray goes through
 * singleFit and takes the rule's sides or the fitted ones. An animation takes a chosen square
 * frame size or the rule's sides of its first frame, and it prices the frames its step keeps.
 */
#include "sizing/SpraySize.h"

#include "sizing/AnimationFit.h"
#include "sizing/SpraySizeRules.h"

#include <algorithm>

namespace tavrix::sizing {

namespace {

SpraySize singleSpray(const SprayShape& shape) {
    const std::optional<SingleFit> fit =
        singleFit(shape.picture.width, shape.picture.height, shape.limit, shape.format);
    if (!fit)
        return {{0, 0}, 0, 0, shape.limit};
    if (shape.asIs)
        return {fit->asIs, 1, fit->asIsBytes, shape.limit};
    return {fit->fitted, 1, fit->fittedBytes, shape.limit};
}

SpraySize animatedSpray(const SprayShape& shape) {
    const SpraySides sides = shape.chosenFrameSize > 0
                                 ? SpraySides{shape.chosenFrameSize, shape.chosenFrameSize}
                                 : ruleSides(shape.picture);
    const int frames = keptFrameCount(shape.entries, shape.frameStep);
    if (sides.width < 1 || sides.height < 1 || frames < 1)
        return {sides, frames, 0, shape.limit};
    return {sides, frames, animationBytes(sides.width, sides.height, frames, shape.format),
            shape.limit};
}

} // namespace

SpraySides ruleSides(PictureSides picture) {
    const auto side = [](std::int64_t dimension) {
        // A dimension past the 32-bit range gets side 0, which makes the spray unbuildable.
        return dimension > INT32_MAX ? 0 : spraySize(static_cast<std::int32_t>(dimension));
    };
    return {side(picture.width), side(picture.height)};
}

SpraySize builtSize(const SprayShape& shape) {
    return shape.animated ? animatedSpray(shape) : singleSpray(shape);
}

std::int64_t wholeKilobytes(std::int64_t bytes) {
    // Adding 512 before dividing rounds to the nearest KB: 1535 bytes show as 1, 1536 as 2;
    // negative sizes count as 0.
    return (std::max<std::int64_t>(bytes, 0) + 512) / 1024;
}

} // namespace tavrix::sizing
