#pragma once

#include "app/core/FrameList.h"
#include "app/core/PictureSize.h"
#include "sizing/AnimationFit.h"
#include "sizing/AnimationSettings.h"

#include <cstdint>
#include <functional>

namespace tavrix::app {

// What the gauge adds to the predicted texture size before comparing.
inline constexpr std::int64_t kGaugeAllowance = 64;

struct GaugeReading {
    std::int32_t predictedSize = 0;
    std::int64_t fillPercent = 0; // integer part of 100 x (predicted + allowance) / limit
    int barPosition = 0;          // the fill as the bar shows it: 0 to 100
    bool markerShown = false;     // over the limit with the animation box ticked
};

// The predicted animated size of `frameCount` frames: at the chosen frame size when there is
// one (or no frame), else at the first frame's mapped size, which is asked for only then.
std::int32_t predictAnimatedSize(int frameCount, int chosenFrameSize,
                                 const std::function<MappedSize()>& firstFrameSize);

// What the gauge shows for a prediction against the chosen game's limit (positive).
GaugeReading readSizeGauge(std::int32_t predictedSize, bool animationBoxChecked,
                           std::int64_t limit);

// The gauge of the main dialog: reads the list and the animation settings (the frames the step
// keeps), keeps the last prediction, and forgets the chosen frame size and step when the list is
// empty or the box unticked.
class SizeGauge {
public:
    explicit SizeGauge(sizing::AnimationSettings& settings) : settings_(settings) {}

    // `firstFrameSize` gives the first entry's mapped size; it is asked only when the prediction
    // needs it. The gauge measures against the chosen game's limit.
    GaugeReading update(const FrameList& frames, const std::function<MappedSize()>& firstFrameSize);

    std::int32_t predictedSize() const { return predictedSize_; }

private:
    sizing::AnimationSettings& settings_;
    std::int32_t predictedSize_ = 0;
};

// Whether the pictures of one Add differ in size: each is compared with the one just before
// it in the same walk, and only when that one had a known size.
class DifferingSizeCheck {
public:
    void note(MappedSize size);
    bool differs() const { return differs_; }

private:
    MappedSize previous_;
    bool differs_ = false;
};

} // namespace tavrix::app
