#pragma once

#include "app/presenters/AnimationSettings.h"
#include "sizing/SpraySize.h"

#include <cstdint>
#include <functional>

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
GaugeState gaugeState(const sizing::SpraySize& animation, bool animationMode);

// The gauge of the main dialog over the animation settings: shows the animation Create would
// build of the frame list, and forgets the chosen frame size and step when the list is empty or
// the animation box unticked.
class SizeGaugePresenter {
public:
    explicit SizeGaugePresenter(AnimationSettings& settings) : settings_(settings) {}

    // `firstFrame` gives the first entry's sides; it is asked only when the animation takes them.
    const GaugeState& update(int entries, const std::function<sizing::PictureSides()>& firstFrame);
    const GaugeState& state() const { return state_; }

private:
    AnimationSettings& settings_;
    GaugeState state_;
};

} // namespace tavrix::app
