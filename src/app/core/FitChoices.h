#pragma once

#include "sizing/AnimationFit.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavrix::app {

// What the fit window offers for a frame list: the fit table at the chosen limit, each line's
// step as the user raised it, and how fast each line plays when the frames came from a GIF.
class FitChoices {
public:
    // `delays`: the GIF's frame delays in hundredths of a second, when every entry has one.
    FitChoices(int frames, std::optional<std::vector<std::uint16_t>> delays, std::int64_t limit);

    int frames() const { return frames_; }
    std::int64_t limit() const { return limit_; }
    // Computes the table anew for this limit; raised steps are forgotten.
    void setLimit(std::int64_t limit);

    const std::vector<sizing::FitLine>& lines() const { return lines_; }
    std::optional<std::size_t> defaultLine() const { return defaultLine_; }
    // The smallest step of a line: the one that fits.
    int smallestStep(std::size_t line) const { return smallestSteps_[line]; }
    // Sets a line's step, never below its smallest (a larger step always fits) nor above the
    // frame count (one frame); gives the line as it is then.
    const sizing::FitLine& setStep(std::size_t line, int step);

    // How fast `framesKept` frames play at 5 a second against the GIF; nothing without delays.
    std::optional<double> speed(int framesKept) const;

private:
    int frames_;
    std::optional<std::int64_t> gifTimeMs_;
    std::int64_t limit_ = 0;
    std::vector<sizing::FitLine> lines_;
    std::vector<int> smallestSteps_;
    std::optional<std::size_t> defaultLine_;
};

} // namespace tavrix::app
