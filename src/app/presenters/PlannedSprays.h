#pragma once

#include "platform/Result.h"
#include "sizing/SpraySize.h"
#include "spray/SprayBuild.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// A spray a build request would make, as the build makes it.
struct PlannedSpray {
    std::string name; // the spray's name: NAME.vtf, NAME.vmt
    sizing::SpraySize size;
};

// What a build request would make, without building: the sprays, and the pictures that the
// build would refuse. Only headers are read.
struct SprayPlan {
    std::vector<PlannedSpray> sprays;
    std::vector<platform::Failure> failures;

    // Every spray would be made, each within its limit.
    bool withinLimits() const;
};

// The sprays of a single build (one per picture) or of an animated build (one of all frames
// the step keeps, at the sides of the first that can be read unless a frame size is chosen).
SprayPlan planSprays(const spray::BuildRequest& request, bool animated);

// "NAME.vtf: W x H, N bytes (limit L)".
std::string plannedSprayLine(const PlannedSpray& spray);

} // namespace tavrix::app
