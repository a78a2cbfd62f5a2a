#pragma once

#include "app/core/PictureSize.h"
#include "build/AnimationFit.h"
#include "build/AnimationSettings.h"

#include <string>
#include <vector>

namespace tavrix::app {

// The animation Create would build now: the entries the step keeps, at the chosen frame size,
// or else at the first frame's mapped size.
build::AnimationPlan currentAnimation(const std::vector<std::string>& entries,
                                      const build::AnimationSettings& settings,
                                      MappedSize firstFrame);

// The animation a line of the fit table builds.
build::AnimationPlan animationOfLine(const std::vector<std::string>& entries,
                                     const build::FitLine& line);

// Takes a line's frame size and step for the builds to come.
void useFitLine(build::AnimationSettings& settings, const build::FitLine& line);

} // namespace tavrix::app
