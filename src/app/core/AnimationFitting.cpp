/*
 * Turns either the current animation settings or a line of the fit table into a
 * build::AnimationPlan. useFitLine copies a chosen line back into the settings so that later
 * builds follow it.
 */
#include "app/core/AnimationFitting.h"

namespace tavrix::app {

build::AnimationPlan currentAnimation(const std::vector<std::string>& entries,
                                      const build::AnimationSettings& settings,
                                      MappedSize firstFrame) {
    build::AnimationPlan plan{build::keptFrames(entries, settings.frameStep), firstFrame.width,
                              firstFrame.height};
    // A chosen size of zero means none was chosen, so the first frame's mapped size stays: a 300
    // by 200 frame plans at 300 by 200.
    if (settings.chosenFrameSize > 0)
        plan.width = plan.height = settings.chosenFrameSize;
    return plan;
}

build::AnimationPlan animationOfLine(const std::vector<std::string>& entries,
                                     const build::FitLine& line) {
    return {build::keptFrames(entries, line.step), line.frameSize, line.frameSize};
}

void useFitLine(build::AnimationSettings& settings, const build::FitLine& line) {
    settings.chosenFrameSize = line.frameSize;
    settings.frameStep = line.step;
}

} // namespace tavrix::app
