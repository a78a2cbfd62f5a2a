#pragma once

namespace tavrix::build {

// What the animation box and the information popup decide for an animated spray.
struct AnimationSettings {
    // True while the animation box is ticked.
    bool animationMode = false;
    // The edge in pixels chosen in the popup for every frame; 0 = none chosen.
    int chosenFrameSize = 0;
};

} // namespace tavrix::build
