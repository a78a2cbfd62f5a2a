#pragma once

#include "build/AnimationFit.h"

#include <cstdint>

namespace tavrix::build {

// What the animation box, the information popup and the fit window decide for an animated spray.
// Kept for the session only.
struct AnimationSettings {
    // True while the animation box is ticked.
    bool animationMode = false;
    // The edge in pixels chosen in the popup for every frame; 0 = none chosen.
    int chosenFrameSize = 0;
    // The build takes every frameStep-th entry of the frame list, from the first.
    int frameStep = 1;
    // The limit the fit window measures against, as last chosen there.
    std::int64_t fitLimit = kSprayLimit;
};

} // namespace tavrix::build
