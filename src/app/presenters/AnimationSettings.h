#pragma once

#include "sizing/AnimationFit.h"

#include <cstdint>

namespace tavrix::app {

// What the animation box, the information popup and the fit window decide for an animated spray,
// and the limit of the game chosen. Kept for the session only.
struct AnimationSettings {
    // True while the animation box is ticked.
    bool animationMode = false;
    // The edge in pixels chosen in the popup for every frame; 0 = none chosen.
    int chosenFrameSize = 0;
    // The build takes every frameStep-th entry of the frame list, from the first.
    int frameStep = 1;
    // The chosen game's limit.
    std::int64_t gameLimit = sizing::kGameClientLimit;
    // The player chose 120 KB, the limit of older games, in a fit page instead: the gauge, the
    // popup, both fit pages and the build measure against the limit chosen.
    bool olderGamesLimit = false;
};

} // namespace tavrix::app
