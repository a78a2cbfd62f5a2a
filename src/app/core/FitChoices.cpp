/*
 * Keeps the fit table for a frame count and limit. Each line's smallest step is recorded when the
 * table is built, so raised steps can be clamped. A GIF's total playing time, kept only when
 * delays were given, sets the speed of each line.
 */
#include "app/core/FitChoices.h"

#include "sizing/PlaybackSpeed.h"

#include <algorithm>

namespace tavrix::app {

FitChoices::FitChoices(int frames, std::optional<std::vector<std::uint16_t>> delays,
                       std::int64_t limit)
    : frames_(frames) {
    if (delays)
        gifTimeMs_ = sizing::gifPlayingTimeMs(*delays);
    setLimit(limit);
}

void FitChoices::setLimit(std::int64_t limit) {
    limit_ = limit;
    lines_ = sizing::fitTable(frames_, limit);
    smallestSteps_.clear();
    for (const sizing::FitLine& line : lines_)
        smallestSteps_.push_back(line.step);
    defaultLine_ = sizing::defaultFitLine(lines_, frames_);
}

const sizing::FitLine& FitChoices::setStep(std::size_t line, int step) {
    sizing::FitLine& chosen = lines_[line];
    // The floor is the table's own step, and max keeps the upper bound from falling below it:
    // floor 3, 10 frames, asked 12 gives 10.
    step = std::clamp(step, smallestSteps_[line], std::max(frames_, smallestSteps_[line]));
    chosen = sizing::fitLine(chosen.frameSize, frames_, step);
    return chosen;
}

std::optional<double> FitChoices::speed(int framesKept) const {
    if (!gifTimeMs_)
        return std::nullopt;
    return sizing::playbackSpeed(*gifTimeMs_, framesKept);
}

} // namespace tavrix::app
