/*
 * Builds animation plans from the picture list, either from the current settings or from a chosen
 * fit line, and writes a chosen line back into the settings.
 */
#include "app/presenters/AnimationFitting.h"

namespace tavrix::app {

sizing::AnimationPlan currentAnimation(const std::vector<std::string>& entries,
                                       const AnimationSettings& settings, MappedSize firstFrame) {
    sizing::AnimationPlan plan{sizing::keptFrames(entries, settings.frameStep), firstFrame.width,
                               firstFrame.height};
    // A chosen frame size replaces the first frame's mapped size on both sides, so the plan is
    // square.
    if (settings.chosenFrameSize > 0)
        plan.width = plan.height = settings.chosenFrameSize;
    return plan;
}

sizing::AnimationPlan animationOfLine(const std::vector<std::string>& entries,
                                      const sizing::FitLine& line) {
    // A fit line always gives a square plan at its own frame size, using its step rather than the
    // settings'.
    return {sizing::keptFrames(entries, line.step), line.frameSize, line.frameSize};
}

void useFitLine(AnimationSettings& settings, const sizing::FitLine& line) {
    settings.chosenFrameSize = line.frameSize;
    settings.frameStep = line.step;
}

} // namespace tavrix::app
