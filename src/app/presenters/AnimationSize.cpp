/*
 * Makes every measurement of the animation use one limit and one size rule, by turning the
 * animation settings into the inputs of the shared limit choice and the built-size rule.
 */
#include "app/presenters/AnimationSize.h"

#include "app/presenters/SprayLimitChoice.h"

namespace tavrix::app {

std::int64_t chosenLimit(const AnimationSettings& settings) {
    return chosenLimit(settings.gameLimit, settings.olderGamesLimit);
}

sizing::SpraySize animationSize(const AnimationSettings& settings, int entries,
                                sizing::PictureSides firstFrame) {
    // The size is always asked for an animation, whether the box is ticked or not.
    return sizing::builtSize({.animated = true,
                              .picture = firstFrame,
                              .entries = entries,
                              .chosenFrameSize = settings.chosenFrameSize,
                              .frameStep = settings.frameStep,
                              .limit = chosenLimit(settings)});
}

} // namespace tavrix::app
