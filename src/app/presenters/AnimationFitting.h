#pragma once

#include "app/core/PictureSize.h"
#include "app/presenters/AnimationSettings.h"
#include "sizing/AnimationFit.h"

#include <string>
#include <vector>

namespace tavrix::app {

// The animation Create would build now: the entries the step keeps, at the chosen frame size,
// or else at the first frame's mapped size.
sizing::AnimationPlan currentAnimation(const std::vector<std::string>& entries,
                                       const AnimationSettings& settings, MappedSize firstFrame);

// The animation a line of the fit table builds.
sizing::AnimationPlan animationOfLine(const std::vector<std::string>& entries,
                                      const sizing::FitLine& line);

// Takes a line's frame size and step for the builds to come.
void useFitLine(AnimationSettings& settings, const sizing::FitLine& line);

} // namespace tavrix::app
