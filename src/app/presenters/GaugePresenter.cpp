#include "app/presenters/GaugePresenter.h"

#include <algorithm>

namespace tavrix::app {

GaugeState gaugeState(const build::SpraySize& animation, bool animationMode) {
    GaugeState state;
    state.barShown = animationMode;
    state.bytes = animation.bytes;
    if (animation.limit > 0)
        state.value = static_cast<int>(
            std::clamp<std::int64_t>(animation.bytes * 100 / animation.limit, 0, 100));
    // The marker says what the build's warning would say: the same bytes against the same limit.
    state.markerShown = animationMode && animation.overLimit();
    return state;
}

} // namespace tavrix::app
