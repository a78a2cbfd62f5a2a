/*
 * Predicts what a build request would make by reading only picture headers. planSprays sends a
 * single build to singleSprays, which plans one spray per readable picture, and an animated build
 * to animatedSpray, which plans one spray of all frames the step keeps. Pictures whose header
 * reports a problem go into the failures instead. withinLimits then says whether the whole plan
 * would be built as asked, and plannedSprayLine prints one spray.
 */
#include "app/presenters/PlannedSprays.h"

#include "picture/PictureHeader.h"
#include "sizing/AnimationFit.h"
#include "spray/SprayName.h"

namespace tavrix::app {

namespace {

// The picture's sides, or the build's reason for refusing it.
platform::Result<sizing::PictureSides> sidesOf(const std::string& path) {
    picture::PictureHeader header = picture::readPictureHeader(path);
    // The header's problem is moved out as the failure, so the caller sees the reason the build
    // would give.
    if (header.problem)
        return std::move(*header.problem);
    return sizing::PictureSides{header.width, header.height};
}

SprayPlan singleSprays(const spray::BuildRequest& request) {
    SprayPlan plan;
    // The names are made for all paths at once and indexed by path, so a failed picture skips its
    // name without shifting the others.
    const std::vector<std::string> names = spray::uniqueSprayNames(request.framePaths);
    for (std::size_t i = 0; i < request.framePaths.size(); ++i) {
        const platform::Result<sizing::PictureSides> sides = sidesOf(request.framePaths[i]);
        if (!sides.ok()) {
            plan.failures.push_back(sides.failure());
            continue;
        }
        // When the asIs list is shorter than the paths, the remaining pictures are fitted to the
        // limit.
        const bool asIs = i < request.asIs.size() && request.asIs[i];
        plan.sprays.push_back({names[i], sizing::builtSize({.picture = sides.value(),
                                                            .asIs = asIs,
                                                            .limit = request.sizeLimit,
                                                            .format = request.format})});
    }
    return plan;
}

// As the animated build goes: the frames the step keeps, those that cannot be read left out, the
// first readable one naming the spray and giving every frame its sides.
SprayPlan animatedSpray(const spray::BuildRequest& request) {
    SprayPlan plan;
    // The step thins the frames first, so only the kept frames are read and counted.
    const std::vector<std::string> frames =
        sizing::keptFrames(request.framePaths, request.frameStep);
    std::optional<std::string> first;
    sizing::PictureSides firstSides;
    int readable = 0;
    for (const std::string& frame : frames) {
        const platform::Result<sizing::PictureSides> sides = sidesOf(frame);
        if (!sides.ok()) {
            plan.failures.push_back(sides.failure());
            continue;
        }
        // Only readable frames count as entries, so the size follows the frames that will be
        // built.
        ++readable;
        if (!first) {
            first = frame;
            firstSides = sides.value();
        }
    }
    // With no readable frame there is no spray, only failures.
    if (!first)
        return plan;
    plan.sprays.push_back({spray::animatedSprayName(*first),
                           sizing::builtSize({.animated = true,
                                              .picture = firstSides,
                                              .entries = readable,
                                              .chosenFrameSize = request.chosenFrameSize,
                                              .limit = request.sizeLimit,
                                              .format = request.format})});
    return plan;
}

} // namespace

bool SprayPlan::withinLimits() const {
    for (const PlannedSpray& spray : sprays) {
        // A spray that cannot be built, or is over its limit, fails the plan at once.
        if (!spray.size.buildable() || spray.size.overLimit())
            return false;
    }
    // A plan with no sprays is not within limits, even when it has no failures.
    return failures.empty() && !sprays.empty();
}

SprayPlan planSprays(const spray::BuildRequest& request, bool animated) {
    return animated ? animatedSpray(request) : singleSprays(request);
}

std::string plannedSprayLine(const PlannedSpray& spray) {
    return spray.name + ".vtf: " + std::to_string(spray.size.sides.width) + " x " +
           std::to_string(spray.size.sides.height) + ", " + std::to_string(spray.size.bytes) +
           " bytes (limit " + std::to_string(spray.size.limit) + ")";
}

} // namespace tavrix::app
