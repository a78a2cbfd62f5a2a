/*
 * Predicts an animated spray's texture size from the frames kept and the frame size, and turns a
 * prediction into the gauge's fill, bar position and over-limit marker. SizeGauge applies both to
 * shared animation settings and resets those settings when animation is off. DifferingSizeCheck
 * tracks whether consecutive pictures differ in mapped size.
 */
#include "app/core/SizeGauge.h"

#include "sizing/AnimationFit.h"
#include "sizing/SpraySizeRules.h"

#include <algorithm>

namespace tavrix::app {

std::int32_t predictAnimatedSize(int frameCount, int chosenFrameSize,
                                 const std::function<MappedSize()>& firstFrameSize) {
    // With no frames the callback is never asked, so an empty list reads no file.
    if (chosenFrameSize > 0 || frameCount == 0)
        return sizing::expectedVtfSize(chosenFrameSize, chosenFrameSize, frameCount);
    const MappedSize first = firstFrameSize();
    return sizing::expectedVtfSize(first.width, first.height, frameCount);
}

GaugeReading readSizeGauge(std::int32_t predictedSize, bool animationBoxChecked,
                           std::int64_t limit) {
    GaugeReading reading;
    reading.predictedSize = predictedSize;
    // Exact integer arithmetic: the fill's integer part and the over-limit test are those of
    // the quotient N / limit, with no rounding at the boundary.
    const std::int64_t measured = std::int64_t{predictedSize} + kGaugeAllowance;
    // Example: a prediction of 16320 plus the allowance of 64 is 16384; against a limit of 16384
    // that gives 100, and the marker shows if the box is ticked. The limit must be positive.
    reading.fillPercent = measured * 100 / limit;
    // A fill above 100 is kept in fillPercent but shown as a full bar; anything below 0 shows as
    // empty.
    reading.barPosition = static_cast<int>(std::clamp<std::int64_t>(reading.fillPercent, 0, 100));
    reading.markerShown = animationBoxChecked && measured >= limit;
    return reading;
}

GaugeReading SizeGauge::update(const FrameList& frames,
                               const std::function<MappedSize()>& firstFrameSize) {
    const int kept = sizing::keptFrameCount(static_cast<int>(frames.size()), settings_.frameStep);
    const std::int32_t predicted =
        predictAnimatedSize(kept, settings_.chosenFrameSize, firstFrameSize);
    const GaugeReading reading =
        readSizeGauge(predicted, settings_.animationMode, settings_.gameLimit);
    predictedSize_ = reading.predictedSize;
    // The reset comes after the reading, so this reading still uses the chosen size and step once
    // more.
    if (frames.empty() || !settings_.animationMode) {
        settings_.chosenFrameSize = 0;
        settings_.frameStep = 1;
    }
    return reading;
}

void DifferingSizeCheck::note(MappedSize size) {
    // Only a known previous size is compared: 0x0 then 256x256 is no difference, and an unknown
    // size clears the comparison for the next picture.
    if (previous_.isKnown() && size != previous_)
        differs_ = true;
    previous_ = size;
}

} // namespace tavrix::app
