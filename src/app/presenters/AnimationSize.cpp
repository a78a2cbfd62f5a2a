#include "app/presenters/AnimationSize.h"

#include "app/presenters/SprayLimitChoice.h"

namespace tavrix::app {

std::int64_t chosenLimit(const build::AnimationSettings& settings) {
    return chosenLimit(settings.gameLimit, settings.olderGamesLimit);
}

build::SpraySize animationSize(const build::AnimationSettings& settings, int entries,
                               build::PictureSides firstFrame) {
    return build::builtSize({.animated = true,
                             .picture = firstFrame,
                             .entries = entries,
                             .chosenFrameSize = settings.chosenFrameSize,
                             .frameStep = settings.frameStep,
                             .limit = chosenLimit(settings)});
}

} // namespace tavrix::app
