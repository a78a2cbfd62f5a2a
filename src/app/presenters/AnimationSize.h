#pragma once

#include "build/AnimationSettings.h"
#include "build/SpraySize.h"

namespace tavrix::app {

// The limit the gauge, the popup, both fit pages and the build measure against: the chosen
// game's, or 120 KB when the player chose that of older games.
std::int64_t chosenLimit(const build::AnimationSettings& settings);

// The animation Create would build now from `entries` frames whose first has these sides, under
// the chosen frame size, step and limit.
build::SpraySize animationSize(const build::AnimationSettings& settings, int entries,
                               build::PictureSides firstFrame);

} // namespace tavrix::app
