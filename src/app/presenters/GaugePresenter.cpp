/*
 * Turns the animation's size into the gauge's bar, percent and marker, and keeps the main dialog's
 * gauge in step with the frame list and the settings.
 */
#include "app/presenters/GaugePresenter.h"

#include "app/presenters/AnimationSize.h"

#include <algorithm>

namespace tavrix::app {

GaugeState gaugeState(const sizing::SpraySize& animation, bool animationMode) {
    GaugeState state;
    state.barShown = animationMode;
    state.bytes = animation.bytes;
    // With no positive limit the value stays 0. Otherwise 150000 bytes against 300000 give 50, and
    // anything over the limit is held at 100.
    if (animation.limit > 0)
        state.value = static_cast<int>(
            std::clamp<std::int64_t>(animation.bytes * 100 / animation.limit, 0, 100));
    // The marker says what the build's warning would say: the same bytes against the same limit.
    state.markerShown = animationMode && animation.overLimit();
    return state;
}

const GaugeState&
SizeGaugePresenter::update(int entries, const std::function<sizing::PictureSides()>& firstFrame) {
    // The first frame's sides are read only when no frame size is chosen and there is a frame, so
    // a chosen size never opens a picture.
    const bool needsFirst = settings_.chosenFrameSize <= 0 && entries > 0;
    const sizing::PictureSides first = needsFirst ? firstFrame() : sizing::PictureSides{};
    state_ = gaugeState(animationSize(settings_, entries, first), settings_.animationMode);
    // The reset comes after the state is worked out, so this update still shows the size and step
    // chosen before.
    if (entries == 0 || !settings_.animationMode) {
        settings_.chosenFrameSize = 0;
        settings_.frameStep = 1;
    }
    return state_;
}

} // namespace tavrix::app
