#pragma once

#include "app/presenters/AnimationSettings.h"
#include "sizing/SpraySize.h"

namespace tavrix::app {

// The limit the gauge, the popup, both fit pages and the build measure against: the chosen
// game's, or 120 KB when the player chose that of older games.
std::int64_t chosenLimit(const AnimationSettings& settings);

// The animation Create would build now from `entries` frames whose first has these sides, under
// the chosen frame size, step and limit.
sizing::SpraySize animationSize(const AnimationSettings& settings, int entries,
                                sizing::PictureSides firstFrame);

} // namespace tavrix::app
