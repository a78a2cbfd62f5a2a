/*
 * Computes which frames an animated spray keeps and how large its compiled texture grows, and
 * builds the table of frame size and step pairs that fit a byte limit. fitTable measures each
 * frame size's empty and one-frame sizes to find how many frames fit. It turns that count into a
 * step and hands it to fitLine, which counts the kept frames through keptFrameCount and prices
 * them with animationBytes. defaultFitLine then picks a row of that table.
 */
#include "sizing/AnimationFit.h"

#include "compiler/VtfSize.h"

#include <algorithm>

namespace tavrix::sizing {

namespace {

// Below this many frames a motion is hardly one.
constexpr int kFramesWorthKeeping = 8;

} // namespace

int keptFrameCount(int frames, int step) {
    if (frames <= 0)
        return 0;
    step = std::max(step, 1);
    // This rounds frames over step upward: 10 frames at step 3 keep entries 0, 3, 6 and 9, so (10
    // - 1) / 3 + 1 = 4.
    return (frames - 1) / step + 1;
}

std::vector<std::string> keptFrames(std::span<const std::string> entries, int step) {
    step = std::max(step, 1);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < entries.size(); i += static_cast<std::size_t>(step))
        kept.push_back(entries[i]);
    return kept;
}

std::int64_t animationBytes(int width, int height, int framesKept, compiler::TextureFormat format) {
    const auto frames = static_cast<std::uint64_t>(std::max(framesKept, 0));
    return static_cast<std::int64_t>(compiler::vtfFileSize(width, height, frames, format));
}

std::int64_t plannedBytes(const AnimationPlan& plan) {
    return animationBytes(plan.width, plan.height, static_cast<int>(plan.frames.size()));
}

FitLine fitLine(int frameSize, int frames, int step) {
    step = std::max(step, 1);
    const int kept = keptFrameCount(frames, step);
    return {frameSize, step, kept, animationBytes(frameSize, frameSize, kept)};
}

std::vector<FitLine> fitTable(int frames, std::int64_t limit) {
    std::vector<FitLine> table;
    if (frames <= 0)
        return table;
    for (const int size : kFitFrameSizes) {
        // The size grows by the same bytes with every frame.
        const std::int64_t empty = animationBytes(size, size, 0);
        const std::int64_t perFrame = animationBytes(size, size, 1) - empty;
        // A size where not even one frame fits under the limit gets no line.
        if (limit < empty + perFrame)
            continue;
        const auto most = static_cast<int>(std::min<std::int64_t>(
            {(limit - empty) / perFrame, frames, std::int64_t{kMostAnimationFrames}}));
        // The smallest step whose kept frames are at most `most`.
        const int step = (frames + most - 1) / most;
        table.push_back(fitLine(size, frames, step));
    }
    return table;
}

std::optional<std::size_t> defaultFitLine(std::span<const FitLine> table, int frames) {
    if (table.empty())
        return std::nullopt;
    const int wanted = std::min(frames, kFramesWorthKeeping);
    std::size_t most = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Because sizes run largest first, the first line that keeps enough frames is the largest
        // size that does.
        if (table[i].framesKept >= wanted)
            return i; // the table runs from the largest size down
        // Ties keep the earlier, larger size.
        if (table[i].framesKept > table[most].framesKept)
            most = i;
    }
    return most;
}

} // namespace tavrix::sizing
