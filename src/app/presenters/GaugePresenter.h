#pragma once

#include "build/SpraySize.h"

#include <cstdint>

namespace tavrix::app {

// What the size gauge shows.
struct GaugeState {
    bool barShown = false;    // only while the animation box is ticked
    int value = 0;            // the animation's bytes against the limit, in percent, 0 to 100
    bool markerShown = false; // the animation, as it will be built, is over the limit
    std::int64_t bytes = 0;   // the animation's exact size

    bool operator==(const GaugeState&) const = default;
};

// The gauge for the animation Create would build (see animationSize).
GaugeState gaugeState(const build::SpraySize& animation, bool animationMode);

} // namespace tavrix::app
